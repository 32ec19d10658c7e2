# The chip catalogue: the kinds of chips, their pictures and spark colours.
marrowstone_copy_assets(FROM data TO data FILES chips.txt)
