#pragma once
// The published layouts (S-1.0 to S-1.3) of the eSocial non-periodic
// events: preliminary admission S-2190, admission S-2200, contract change
// S-2206, leave S-2230, environmental conditions S-2240, termination S-2299,
// and the events of workers without employment bond S-2300, S-2306, S-2399.
// Each is built from the registration rows of the contract the writer
// names (worker, bond, work place, job, salary, schedule, union,
// dependants, leave, termination) at the event's date. Inside a recording
// batch (TnLoteGravacaoeSocial) the company's registration rows are read
// once, at the batch's first event, and served to every event of it: a
// caller that changes them mid-batch opens a new batch.
//
// The builders are registered with RegistrarMontadorXMLeSocial when the
// library loads. A value the schema requires and the registration lacks
// raises, naming the event, the worker and the field; nothing is recorded.
#include <string>

#include "platform/ledger/eSocialGravacao.h"

namespace pl {

void RegistrarMontadoresXMLNaoPeriodicoseSocial();

std::string MontarXMLS2190(const TnContextoXMLeSocial& c);
std::string MontarXMLS2200(const TnContextoXMLeSocial& c);
std::string MontarXMLS2206(const TnContextoXMLeSocial& c);
std::string MontarXMLS2230(const TnContextoXMLeSocial& c);
std::string MontarXMLS2240(const TnContextoXMLeSocial& c);
// The S-1.x layouts have no S-2260: raises.
std::string MontarXMLS2260(const TnContextoXMLeSocial& c);
std::string MontarXMLS2299(const TnContextoXMLeSocial& c);
std::string MontarXMLS2300(const TnContextoXMLeSocial& c);
std::string MontarXMLS2306(const TnContextoXMLeSocial& c);
std::string MontarXMLS2399(const TnContextoXMLeSocial& c);

}  // namespace pl
