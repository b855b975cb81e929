#pragma once
// The adapter through which the automated calculation deletes the
// calculation periods of a run: it drives the period-deletion screen, known
// by its class name only, as if its panel had been filled in, and the
// deletion's notices go to the caller's tree. No screen, nothing registered.
#include <string>

namespace pl {
class ITreeMessager;
}

namespace staffdesk {

class TMoxMiddleManExcluirPerCalcAuto {
 public:
  // Passed on as text, unchecked.
  void SetCodigoGrupoProc(std::string v) { FCodigoGrupoProc = std::move(v); }
  void SetCodigoTipoCalc(std::string v) { FCodigoTipoCalc = std::move(v); }
  void SetCompetencia(std::string v) { FCompetencia = std::move(v); }
  void SetEmpresas(std::string v) { FEmpresas = std::move(v); }
  void SetIntegracaoContabil(std::string v) { FIntegracaoContabil = std::move(v); }
  void SetMsgTreeLista(pl::ITreeMessager* v) { FMsgTreeLista = v; }

  // Runs the deletion screen with the values; the screen is destroyed
  // afterwards, also when it raises (the exception then passes on).
  void ExcutarExclusaoPeriodoCalculo();

 private:
  std::string FCodigoGrupoProc, FCodigoTipoCalc, FCompetencia, FEmpresas, FIntegracaoContabil;
  pl::ITreeMessager* FMsgTreeLista = nullptr;
};

}  // namespace staffdesk
