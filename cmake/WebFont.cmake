# cmake -DFONT=face.ttc -DOUT=out.ttf -DTEXTS=a;b;... -P WebFont.cmake
# The game's typeface with only the characters the game can show (see WebPage.cmake).
set(text " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~")
# The files come separated by "|" (a ";" would not survive the command line).
string(REPLACE "|" ";" TEXTS "${TEXTS}")
foreach(f ${TEXTS})
  file(READ ${f} t)
  string(APPEND text "${t}")
endforeach()
get_filename_component(dir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${dir})
file(WRITE ${dir}/characters.txt "${text}")
# Digits and punctuation of both scripts, the full-width forms and the typographic quotes, so a
# number or a mark in any language is never a missing box.
execute_process(
  COMMAND /usr/bin/python3 -m fontTools.subset ${FONT} --font-number=0 --text-file=${dir}/characters.txt
          --unicodes=U+00A0-00FF,U+2000-206F,U+2190-21FF,U+3000-303F,U+FF00-FFEF --layout-features=*
          --output-file=${OUT}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "fontTools could not cut the typeface (python3-fonttools installed?)")
endif()
