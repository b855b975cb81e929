#pragma once
// Fixed events in force for a calculated competence: the rule that tells
// whether a fixed-event row is in force.
#include "platform/core/Variant.h"

namespace pl {
class TnClientDataSet;
}

// A fixed-event row is in force when its first competence is on or before
// the competence and its last competence is on or after it, or empty.
bool EventoFixoVigente(const pl::TnClientDataSet& cursor, pl::TDateTime compet);
