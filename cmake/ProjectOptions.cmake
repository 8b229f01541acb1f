# Warnings, errors and sanitizers for the project's own targets.
if(QV_SANITIZE)
  set(QV_SANITIZE_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -O1 -g)
  add_compile_options(${QV_SANITIZE_FLAGS})
  add_link_options(-fsanitize=address,undefined)
endif()

function(qv_project_target target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(QV_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
    # GCC 12's optimiser reports std::string copies inside libstdc++ as overlapping (a known false
    # positive at -O2 and above); it stays a warning so a release build is not stopped by it.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      target_compile_options(${target} PRIVATE -Wno-error=restrict)
    endif()
    if(QV_SANITIZE)
      # GCC warns about false positives of -Wmaybe-uninitialized under the sanitizers.
      target_compile_options(${target} PRIVATE -Wno-error=maybe-uninitialized)
    endif()
  endif()
endfunction()

# Collects the .cpp files below the given folders, leaving out those matched by EXCLUDE regexes.
function(qv_glob_sources out)
  cmake_parse_arguments(G "" "" "DIRS;EXCLUDE" ${ARGN})
  set(result)
  foreach(dir IN LISTS G_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND result ${found})
  endforeach()
  foreach(pattern IN LISTS G_EXCLUDE)
    list(FILTER result EXCLUDE REGEX "${pattern}")
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()
