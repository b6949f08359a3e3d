# The library's code is exported for exactly these classes and entry points.
cmake_minimum_required(VERSION 3.25)

set(expected
    ActionDeleteSelection
    InitializeAddin
    OnMouseMoveEvent
    UnInitializeAddin
    ZuPickProfileCurveFirstEventHandler
    quarn::QuarnModifyCmd
    tesk::ElementTransformationContext
    tesk::ElementTransformationHandler
    tesk::ElementTransformationHandlerManager
    tesk::LornMoveUtils
    vexa::LornActionModify
    vexa::LornCommandBase
    vexa::LornModifyCmdUtils
    vexa::LornModifyElementsBehavior
    vexa::LornPickActionBase
    vexa::LornSnapEndPointPriorityTypesPreprocessor)

execute_process(COMMAND ${NM} --dynamic --demangle --defined-only ${LIBRARY}
    OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)

string(REGEX MATCHALL " [TW] [^[(\n]+" owners "${symbols}")
list(TRANSFORM owners REPLACE "^ . |::[^:]+$" "")
list(REMOVE_DUPLICATES owners)
list(SORT owners)
if(NOT owners STREQUAL expected)
    message(FATAL_ERROR "exported: ${owners}\nexpected: ${expected}")
endif()

# A class is exported whole: with what is private, and with what the compiler would otherwise supply inline.
foreach(member IN ITEMS
        "vexa::LornActionModify::Reset()"
        "vtable for vexa::LornPickActionBase"
        "tesk::LornMoveUtils::operator=(tesk::LornMoveUtils&&)"
        "vexa::LornModifyCmdUtils::operator=(vexa::LornModifyCmdUtils const&)"
        "ActionDeleteSelection::operator=(ActionDeleteSelection&&)")
    string(FIND "${symbols}" "${member}" position)
    if(position EQUAL -1)
        message(FATAL_ERROR "not exported: ${member}")
    endif()
endforeach()
