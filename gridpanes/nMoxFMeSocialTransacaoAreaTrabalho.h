#pragma once
// The eSocial transaction grid of a work area: one row per transaction of
// its data module's dataset, a tick column with a select-all header, a
// status badge and a filter by status.
#include <functional>
#include <string>

#include "gridpanes/GerenteGrade.h"

namespace gridpanes {

class TnMoxFMeSocialTransacaoAreaTrabalho : public TnFrmCadcxGrid {
 public:
  ~TnMoxFMeSocialTransacaoAreaTrabalho() override;
  void Configurar() override;

  // A status filter button: its tag (the status) and caption.
  struct TnBotaoStatus {
    int Tag = 0;
    std::string Caption;
  };
  void ActFiltarStatusExecute(const TnBotaoStatus& sender);
  void ActLimparFiltroExecute();
  // Header click of the tick column.
  void SelecionarTodos();
  // A row unticked by the clerk.
  void DesmarcarLinha();
  void FormDestroy();

  // Header pictures (image indexes of the shared list; -1 when none).
  int FImgUnchecked = -1;
  int FImgChecked = -1;
  int ImagemCabecalho = -1;
  bool FCancelouProgresso = false;
  bool FPinSelecionado = false;
  // What the progress panel showed last, and the cancel button's effect.
  std::string TextoProgresso;
  int TotalProgresso = 0;
  int PosicaoProgresso = 0;
  // Played at each step of the progress (the clerk may cancel there).
  std::function<void(TnMoxFMeSocialTransacaoAreaTrabalho&)> AoAvancarProgresso;
  void CancelarProgresso() { FCancelouProgresso = true; }
  int GerentesCriados() const { return gerentesCriados_; }

 protected:
  bool CriaGerentePrincipal() const override { return false; }

 private:
  void LimparSelecoes();
  int gerentesCriados_ = 0;
};

}  // namespace gridpanes
