# Shared GUI pieces in the house style, for the screens' GUI files.
set(_common_pictures "")
foreach(name button buttonOver buttonClick square squareOver squareClick panel label)
  list(APPEND _common_pictures ${name} gfx/gui/common/${name}.png)
endforeach()
marrowstone_pictures(SCRIPT gfx/gui_common.py PICTURES ${_common_pictures})
