#pragma once
// Substituto: the eSocial S-1200 and S-1210 writers belong to the eSocial
// generation, which does not exist yet. Until then they only record what the
// intermittent calculation hands them (the receipt refresh per CPF and the
// final application), so the calls can be checked; nothing is written.
#include <string>
#include <vector>

#include "platform/core/Variant.h"

namespace staffdesk {

class TnMoxeSocialGravarEventoIntermitente {
 public:
  // (companies, competence, kind, online) as the writers are created.
  TnMoxeSocialGravarEventoIntermitente(std::string evento, std::string empresas, pl::TDateTime compet, int tipo,
                                       bool online);
  void AtualizarReciboIntermitenteEnviadaEsocial(int empresa, int convocacao, pl::TDateTime compet,
                                                 const std::string& cpf);
  void Aplicar();

  // Every call made, as "S-1200 AtualizarRecibo 1 0 01/2025 12345678901" or
  // "S-1210 Aplicar".
  static std::vector<std::string>& Registro();

 private:
  std::string FEvento;
};

class TnMoxeSocialGravarEventoS1200 : public TnMoxeSocialGravarEventoIntermitente {
 public:
  TnMoxeSocialGravarEventoS1200(std::string empresas, pl::TDateTime compet, int tipo, bool online)
      : TnMoxeSocialGravarEventoIntermitente("S-1200", std::move(empresas), compet, tipo, online) {}
};

class TnMoxeSocialGravarEventoS1210 : public TnMoxeSocialGravarEventoIntermitente {
 public:
  TnMoxeSocialGravarEventoS1210(std::string empresas, pl::TDateTime compet, int tipo, bool online)
      : TnMoxeSocialGravarEventoIntermitente("S-1210", std::move(empresas), compet, tipo, online) {}
};

}  // namespace staffdesk
