/*
 * Holds the ids by which commands are registered and run.
 */
#pragma once

constexpr const wchar_t* kDeleteSelectionCommandId = L"lornDeleteSelectionCmd";
constexpr const wchar_t* kModifyCommandId = L"ruxaModifyCmd";
