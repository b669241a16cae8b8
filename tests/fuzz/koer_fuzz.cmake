# Runs one fuzz target for a fixed time from a copy of its seed corpus, so the
# source tree is never written to.
file(MAKE_DIRECTORY ${KORPUS})
if(EXISTS ${FROE})
  file(GLOB froe_filer ${FROE}/*)
  if(froe_filer)
    file(COPY ${froe_filer} DESTINATION ${KORPUS})
  endif()
endif()
execute_process(
  COMMAND ${PROGRAM} -max_total_time=${SEKUNDER} -seed=1 -rss_limit_mb=2048 -print_final_stats=1 ${KORPUS}
  RESULT_VARIABLE resultat)
if(NOT resultat EQUAL 0)
  message(FATAL_ERROR "fuzz target found a fault (exit ${resultat})")
endif()
