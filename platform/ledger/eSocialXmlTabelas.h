#pragma once
// The published layouts (S-1.0 to S-1.3) of the eSocial table events:
// employer S-1000, establishments and works S-1005, rubrics S-1010, tax
// allocations S-1020 and processes S-1070, built from the registration row
// that TnESocial::GravarOperacao hands over (its columns are the
// transaction's data) and the rows it refers to. The operation of the
// transaction picks the group: inclusion and initial load `inclusao`,
// alteration and rectification `alteracao` (with `novaValidade` when the
// row carries a validity start of its own), exclusion `exclusao`.
//
// The builders are registered with RegistrarMontadorXMLeSocial when the
// library loads. A value the schema requires and the registration lacks
// raises, naming the event, the row and the field; nothing is recorded.
#include <string>

#include "platform/ledger/eSocialGravacao.h"

namespace pl {

void RegistrarMontadoresXMLTabelaseSocial();

std::string MontarXMLS1000(const TnContextoXMLeSocial& c);
std::string MontarXMLS1005(const TnContextoXMLeSocial& c);
std::string MontarXMLS1010(const TnContextoXMLeSocial& c);
std::string MontarXMLS1020(const TnContextoXMLeSocial& c);
std::string MontarXMLS1070(const TnContextoXMLeSocial& c);
// The S-1.x layouts have no S-1080 (port operators go in S-1020): raises.
std::string MontarXMLS1080(const TnContextoXMLeSocial& c);

}  // namespace pl
