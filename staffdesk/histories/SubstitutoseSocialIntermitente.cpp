/*
 * Keeps one process-wide list of text lines, to which each refresh and each final application adds
 * an entry, so both event kinds share one log in call order and are told apart by the name given
 * at construction.
 */
#include "staffdesk/histories/SubstitutoseSocialIntermitente.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"

namespace staffdesk {

TnMoxeSocialGravarEventoIntermitente::TnMoxeSocialGravarEventoIntermitente(std::string evento, std::string, pl::TDateTime,
                                                                           int, bool)
    : FEvento(std::move(evento)) {}

void TnMoxeSocialGravarEventoIntermitente::AtualizarReciboIntermitenteEnviadaEsocial(int empresa, int convocacao,
                                                                                    pl::TDateTime compet,
                                                                                    const std::string& cpf) {
  Registro().push_back(FEvento + " AtualizarRecibo " + std::to_string(empresa) + " " + std::to_string(convocacao) +
                       " " + pl::FormatDateTime("mm/yyyy", compet) + " " + cpf);
}

void TnMoxeSocialGravarEventoIntermitente::Aplicar() { Registro().push_back(FEvento + " Aplicar"); }

// The list is created on first use and handed out by reference, so entries pile up until a caller
// clears them.
std::vector<std::string>& TnMoxeSocialGravarEventoIntermitente::Registro() {
  static std::vector<std::string> r;
  return r;
}

}  // namespace staffdesk
