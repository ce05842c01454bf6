# A farm exported to its XML documents and imported into a fresh data folder restores the same, and an
# import does not write over a saved farm without --force, which keeps a copy of what it replaces,
# and leaves the player's settings of the data folder as they were.
file(REMOVE_RECURSE ${WORK})
set(original ${WORK}/original)
set(copy ${WORK}/copy)
set(documents ${WORK}/documents)
set(clock "2026-06-10 10:00:00")
set(env ${CMAKE_COMMAND} -E env --unset=LC_ALL --unset=LC_MESSAGES --unset=LANG)

function(run expected)
  execute_process(COMMAND ${env} ${PROGRAM} ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL expected)
    message(FATAL_ERROR "tillhaven ${ARGN} ended with ${status}, not ${expected}:\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# The dump, with the store's own path left out.
function(look folder result)
  run(0 --headless --script ${DIR}/look.play --data-dir ${folder} --clock ${clock})
  string(REGEX REPLACE "\"path\":\"[^\"]*\"" "\"path\":\"\"" out "${out}")
  set(${result} "${out}" PARENT_SCOPE)
endfunction()

run(0 --headless --script ${DIR}/farm.play --data-dir ${original} --clock ${clock})
run(0 --export-xml ${documents} --data-dir ${original})
foreach(name DataGame ObjectHavoc Machines FruitTree TrangTri Path Barn)
  if(NOT EXISTS ${documents}/${name}.xml)
    message(FATAL_ERROR "the export wrote no ${name}.xml")
  endif()
endforeach()
run(0 --import-xml ${documents} --data-dir ${copy})
look(${original} before)
look(${copy} after)
if(NOT before STREQUAL after)
  message(FATAL_ERROR "the imported farm differs from the original:\n${before}\n${after}")
endif()

run(1 --import-xml ${documents} --data-dir ${copy})
if(NOT err MATCHES "holds a saved farm; --force replaces it")
  message(FATAL_ERROR "a second import did not refuse to write over the farm:\n${err}")
endif()
run(0 --import-xml ${documents} --data-dir ${copy} --force)
file(GLOB kept ${copy}/farm-replaced-*.db)
list(LENGTH kept count)
if(NOT count EQUAL 1 OR NOT out MATCHES "The save it replaced is kept in")
  message(FATAL_ERROR "the replaced save was not kept (${count} copies):\n${out}")
endif()
look(${copy} forced)
if(NOT before STREQUAL forced)
  message(FATAL_ERROR "the farm imported with --force differs from the original")
endif()

# The farm book as a CSV table: the same from the original and the imported farm, and python's csv
# module, as a spreadsheet, reads it back row for row, texts with commas, quotes and line breaks
# included, and a text that a spreadsheet would take for a formula stays a text.
run(0 --export-journal ${WORK}/original.csv --data-dir ${original})
run(0 --export-journal ${WORK}/copy.csv --data-dir ${copy})
# (CMake reads a file's line ends as "\n"; python below sees them as written.)
file(READ ${WORK}/original.csv original_csv)
file(READ ${WORK}/copy.csv copy_csv)
if(NOT original_csv STREQUAL copy_csv OR NOT original_csv MATCHES "sale,Egg,4,28,28\n")
  message(FATAL_ERROR "the farm book did not come back from the documents:\n${original_csv}\n${copy_csv}")
endif()
set(tricky ${WORK}/tricky)
file(COPY ${documents}/ DESTINATION ${tricky})
file(WRITE ${tricky}/Journal.xml "<Journal>
  <line><time>2026-06-10 09:00:00</time><kind>sale</kind><item>Cake 1, \"the best\"</item><count>2</count><gold>60</gold><experience>60</experience></line>
  <line><time>2026-06-10 09:01:00</time><kind>purchase</kind><item>two
lines</item><count>1</count><gold>-500</gold><experience>0</experience></line>
  <line><time>2026-06-10 09:02:00</time><kind>reward</kind><item>=HYPERLINK(\"x\")</item><count>1</count><gold>5</gold><experience>0</experience></line>
  <line><time>2026-06-09</time><kind>harvest</kind><item>Wheat</item><count>40</count><gold>0</gold><experience>40</experience></line>
</Journal>
")
run(0 --import-xml ${tricky} --data-dir ${WORK}/tricky-farm)
run(0 --export-journal ${WORK}/tricky.csv --data-dir ${WORK}/tricky-farm)
find_program(PYTHON3 python3 REQUIRED)
execute_process(COMMAND ${PYTHON3} -c "
import csv, json, sys
with open(sys.argv[1], 'rb') as f:
    if not f.read().endswith(b'\\r\\n'):
        sys.exit('the rows do not end in CRLF')
with open(sys.argv[1], newline='', encoding='utf-8') as f:
    rows = list(csv.reader(f))
expected = [
    ['time', 'kind', 'item', 'count', 'gold', 'experience'],
    ['2026-06-10 09:00:00', 'sale', 'Cake 1, \"the best\"', '2', '60', '60'],
    ['2026-06-10 09:01:00', 'purchase', 'two\\nlines', '1', '-500', '0'],
    ['2026-06-10 09:02:00', 'reward', \"'=HYPERLINK(\\\"x\\\")\", '1', '5', '0'],
    ['2026-06-09', 'harvest', 'Wheat', '40', '0', '40'],
]
if rows != expected:
    sys.exit('read back as ' + json.dumps(rows))
" ${WORK}/tricky.csv RESULT_VARIABLE status ERROR_VARIABLE problem)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "python's csv module does not read the farm book back row for row: ${problem}")
endif()

# The settings are the player's, not the farm's: an import over them keeps them.
run(0 --headless --script ${DIR}/settings.play --data-dir ${copy} --clock ${clock})
run(0 --import-xml ${documents} --data-dir ${copy} --force)
run(0 --headless --script ${DIR}/settings_kept.play --data-dir ${copy} --clock ${clock})
