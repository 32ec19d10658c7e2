# Builds the resource folder bin/game/ from assets/. Filled in by the asset
# pipeline.
add_custom_target(game_assets ALL)
