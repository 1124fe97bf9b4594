# Checks the references of the README and the guides against the tree:
# - every relative link target of the three documents exists;
# - in docs/architecture.md every `path/with/slash` or `file.ext` in backticks exists
#   (relative to the repository), every `Name()` or `Scope::Name()` occurs as
#   "Name(" in the sources, and every `ns::Type` is declared as a class, struct or enum.
set(failed "")

file(GLOB_RECURSE sources
    ${ROOT}/core/*.h ${ROOT}/core/*.cpp ${ROOT}/textfile/*.h ${ROOT}/textfile/*.cpp
    ${ROOT}/winlog/*.h ${ROOT}/winlog/*.cpp ${ROOT}/ui/*.h ${ROOT}/ui/*.cpp
    ${ROOT}/dravelo/*.h ${ROOT}/dravelo/*.cpp ${ROOT}/quorint/*.h ${ROOT}/quorint/*.cpp
    ${ROOT}/saplomu/*.h ${ROOT}/saplomu/*.cpp ${ROOT}/tools/*.h ${ROOT}/tools/*.cpp
    ${ROOT}/tests/*.h ${ROOT}/tests/*.cpp)
set(code "")
foreach(f ${sources})
    file(READ ${f} text)
    string(APPEND code "${text}\n")
endforeach()

foreach(doc README.md docs/architecture.md docs/file-formats.md)
    if(NOT EXISTS ${ROOT}/${doc})
        list(APPEND failed "${doc} is missing")
        continue()
    endif()
    file(READ ${ROOT}/${doc} text)
    get_filename_component(base ${ROOT}/${doc} DIRECTORY)
    # Brackets and semicolons would split or join CMake list items.
    string(REPLACE "[" "<" text "${text}")
    string(REPLACE "]" ">" text "${text}")
    string(REPLACE ";" "," text "${text}")
    string(REGEX MATCHALL ">\\([^)]+\\)" links "${text}")
    foreach(link ${links})
        string(REGEX REPLACE "^>\\(([^)#]*).*\\)$" "\\1" target "${link}")
        if(target STREQUAL "" OR target MATCHES "^[a-z]+:")
            continue()
        endif()
        if(NOT EXISTS ${base}/${target})
            list(APPEND failed "${doc}: link ${target}")
        endif()
    endforeach()
endforeach()

file(READ ${ROOT}/docs/architecture.md guide)
string(REPLACE ";" "," guide "${guide}")
string(REPLACE "[" "<" guide "${guide}")
string(REPLACE "]" ">" guide "${guide}")
string(REGEX MATCHALL "`[^`\n]+`" quoted "${guide}")
foreach(q ${quoted})
    string(REGEX REPLACE "^`(.*)`$" "\\1" name "${q}")
    if(name MATCHES "^[A-Za-z0-9_.-]+(/[A-Za-z0-9_.-]+)*/?$" AND
       (name MATCHES "/" OR name MATCHES "\\.(h|cpp|sh|cmake|md|txt)$"))
        if(NOT EXISTS ${ROOT}/${name})
            list(APPEND failed "docs/architecture.md: file ${name}")
        endif()
    elseif(name MATCHES "^([A-Za-z_][A-Za-z0-9_]*::)*([A-Za-z_][A-Za-z0-9_]*)\\(\\)$")
        string(REGEX REPLACE "^([A-Za-z_][A-Za-z0-9_]*::)*([A-Za-z_][A-Za-z0-9_]*)\\(\\)$" "\\2"
               fn "${name}")
        string(FIND "${code}" "${fn}(" at)
        if(at EQUAL -1)
            list(APPEND failed "docs/architecture.md: function ${name}")
        endif()
    elseif(name MATCHES "^[a-z_]+::[A-Z][A-Za-z0-9_]*$")
        string(REGEX REPLACE "^.*::" "" type "${name}")
        if(NOT code MATCHES "(class|struct|enum|enum class|using) ${type}[ \n:{;=]")
            list(APPEND failed "docs/architecture.md: type ${name}")
        endif()
    endif()
endforeach()

if(failed)
    list(JOIN failed "\n  " lines)
    message(FATAL_ERROR "references to nothing:\n  ${lines}")
endif()
