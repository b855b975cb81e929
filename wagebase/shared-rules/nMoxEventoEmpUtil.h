#pragma once
// The per-company setting of an event that allows apportionment by class type
// (EVENTOEMP.RATEIOTIPOAULA), and whether apportionment applies to the event.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace pl {
class TnClientDataSet;
}

class TnMoxEventoEmpUtil {
 public:
  TnMoxEventoEmpUtil();
  ~TnMoxEventoEmpUtil();
  TnMoxEventoEmpUtil(const TnMoxEventoEmpUtil&) = delete;
  TnMoxEventoEmpUtil& operator=(const TnMoxEventoEmpUtil&) = delete;

  // Company and event; with the settings loaded, setting either looks the
  // pair up again.
  void SetCodigoEmpresa(std::int32_t codigo);
  void SetCodigoEvento(std::int32_t codigo);
  // Structure code of the event, set by the caller.
  std::string CodigoEstrutura;
  // The company's apportionment-by-class-type flag of the event (0: not
  // applied) and whether the company has its own row for the event.
  std::int32_t RateiroTipoAula = 0;
  bool EventoEmp = false;

  // Loads the companies' event settings, replacing the ones loaded before.
  // `AFiltroEmpresa` is a condition on the alias C beginning with AND (or
  // empty), as FiltroEmpresaEventoEmp builds it; anything else is refused.
  void CarregaCursorEventoEmp(std::string_view AFiltroEmpresa);
  // True unless the company's row turns apportionment off, or the event is a
  // health-plan or court-ordered alimony event.
  bool PermiteRateio() const;
  // The structure starts with "97.09".
  bool EhEstruturaPlanoSaude() const;
  // The structure starts with "97.02".
  bool EhEstruturaPensaoJudicial() const;

 private:
  void Localizar();

  std::int32_t FCodigoEmpresa = 0;
  std::int32_t FCodigoEvento = 0;
  std::unique_ptr<pl::TnClientDataSet> FCurEventoEmp;
};

// The condition CarregaCursorEventoEmp takes for a company selection ("1",
// "1-5,8"; empty: every company).
std::string FiltroEmpresaEventoEmp(std::string_view empresas);
