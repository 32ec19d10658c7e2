# The game's sounds and music, synthesised from the scripts in assets/sound/
# (numpy for the synthesis, oggenc for the Ogg Vorbis files), and the sound
# list that names them.
find_program(OGGENC oggenc)
find_program(OGGDEC oggdec)
if(NOT OGGENC OR NOT OGGDEC)
  message(FATAL_ERROR "oggenc/oggdec not found: run scripts/install-deps.sh (package vorbis-tools)")
endif()

set(MARROWSTONE_SOUND_DIR "${ASSETS_DIR}/sound")
set(MARROWSTONE_SOUND_DRIVER "${MARROWSTONE_SOUND_DIR}/make_sound.py")
set(MARROWSTONE_SOUND_EFFECTS button moveUp moveDown match mark1 mark2 cash hint no shuffle skull bomb bomb2
    createBomb powerUpUse unlockPowerUp)
set(MARROWSTONE_SOUND_MUSICS title win level-1 level-2 level-3)

set(_sound_outputs "")
foreach(kind effect music)
  if(kind STREQUAL "effect")
    set(names ${MARROWSTONE_SOUND_EFFECTS})
    set(folder sfx)
    set(script "${MARROWSTONE_SOUND_DIR}/effects.py")
  else()
    set(names ${MARROWSTONE_SOUND_MUSICS})
    set(folder music)
    set(script "${MARROWSTONE_SOUND_DIR}/musics.py")
  endif()
  foreach(name ${names})
    set(dst "${GAME_DIR}/${folder}/${name}.ogg")
    add_custom_command(OUTPUT "${dst}"
      COMMAND ${PYTHON_FOR_ASSETS} "${MARROWSTONE_SOUND_DRIVER}" ${kind} ${name} "${dst}"
      DEPENDS "${MARROWSTONE_SOUND_DRIVER}" "${MARROWSTONE_SOUND_DIR}/synth.py" "${script}"
      COMMENT "game/${folder}/${name}.ogg" VERBATIM)
    list(APPEND _sound_outputs "${dst}")
  endforeach()
endforeach()

set(_sound_list "${GAME_DIR}/data/globalSnd.txt")
add_custom_command(OUTPUT "${_sound_list}"
  COMMAND ${CMAKE_COMMAND} -E copy "${MARROWSTONE_SOUND_DIR}/globalSnd.txt" "${_sound_list}"
  DEPENDS "${MARROWSTONE_SOUND_DIR}/globalSnd.txt"
  COMMENT "game/data/globalSnd.txt" VERBATIM)
list(APPEND _sound_outputs "${_sound_list}")

marrowstone_asset_outputs(${_sound_outputs})

# Listening by numbers: every sound decodes (through sox), stays under
# -1 dBFS and within its length, and every looping music joins its end to
# its start and matches the others' loudness.
if(MARROWSTONE_TESTS)
  add_test(NAME sound_levels_and_loops
    COMMAND ${PYTHON_FOR_ASSETS} "${MARROWSTONE_SOUND_DIR}/check_sounds.py" "${GAME_DIR}")
endif()
