#pragma once
// The published layouts of the periodic eSocial events (S-1200, S-1202,
// S-1210, S-1260, S-1270, S-1280, S-1298, S-1299) and of the exclusion
// (S-3000), built from the payroll rows of the recorded transaction. The builders are
// registered with RegistrarMontadorXMLeSocial when the library loads; the
// stored event is unsigned (the signature belongs to the transmission).
//
// A field the schema requires and the payroll does not hold raises, naming
// the event, the worker and the field; nothing is then recorded.
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/ledger/eSocialGravacao.h"

namespace pl {

// Raised by the S-1210 builder when the worker was paid nothing in the
// month: eSocial requires a payment (infoPgto) outside January's
// complement of earlier years, which this system does not send, so there
// is no S-1210 to record (the writer leaves it out and says so).
class EnS1210SemPagamento : public Exception {
 public:
  using Exception::Exception;
};

// Raised by the S-1200 builder when the worker has no payslip of the
// competence and apuração (no calculation, no payment as a third party):
// there is nothing to declare.
class EnS1200SemRemuneracao : public Exception {
 public:
  using Exception::Exception;
};

// Registers the builders of this unit (done once at load; callable again
// after a test removed one).
void RegistrarMontadoresXMLPeriodicoseSocial();

std::string MontarXMLS1200(const TnContextoXMLeSocial& c);
std::string MontarXMLS1202(const TnContextoXMLeSocial& c);
std::string MontarXMLS1280(const TnContextoXMLeSocial& c);
std::string MontarXMLS1210(const TnContextoXMLeSocial& c);
std::string MontarXMLS1299(const TnContextoXMLeSocial& c);
std::string MontarXMLS1298(const TnContextoXMLeSocial& c);
std::string MontarXMLS1260(const TnContextoXMLeSocial& c);
std::string MontarXMLS1270(const TnContextoXMLeSocial& c);
std::string MontarXMLS3000(const TnContextoXMLeSocial& c);

// The payslip identifier of a contract's calculation: the stored one of
// ESOCIALIDEDMDEVS1210 when the company keeps it, else period and contract.
std::string IdeDmDevPadrao(int periodo, int contrato);

// The payslip identifier of a termination (S-2299 dmDev, and the S-1210
// paying it): a termination calculated under its own row (no period)
// "RESC-<contract>-<complementary>"; one calculated in a period the stored
// ESOCIALIDEDMDEVS1210 identifier, else the period's default.
std::string IdeDmDevRescisao(int empresa, int contrato, int complementar, int periodo);

// The version text the events carry in verProc.
const char* VersaoProcessoeSocial();

}  // namespace pl
