#pragma once
// INSS compensations of the companies of an accounting run and a
// competence: the compensations with their destinations and correction, the
// labour-force compensations of the month's GPS debits, and the
// compensation accounting tables with their look-up by kind.
#include <memory>
#include <string>

#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"

// The accounts of a compensation table (found false: no row).
struct TnTabCtbComp {
  bool Achou = false;
  std::int64_t ContaCred = 0;
  std::int64_t ContaDeb = 0;
  int TipoLcto = 0;
  bool RateioGerencialDeb = false;
  bool RateioGerencialCre = false;
  int CodigoHist = 0;
  void Clear() { *this = TnTabCtbComp(); }
};

class TnmoxOContabilizacaoCompensacao {
 public:
  TnmoxOContabilizacaoCompensacao() = default;
  virtual ~TnmoxOContabilizacaoCompensacao();
  TnmoxOContabilizacaoCompensacao(const TnmoxOContabilizacaoCompensacao&) = delete;
  TnmoxOContabilizacaoCompensacao& operator=(const TnmoxOContabilizacaoCompensacao&) = delete;

  // Loads the three cursors anew, in read-only transaction 1.
  void Executar();
  // The table of (CodigoEmpresa, CodigoTabCtb, CodigoGrupoTabelaContabil, TipoLcto).
  TnTabCtbComp PegarConfigTabCtb();

  std::string Estabs;
  int CodigoEmpresa = 0;
  pl::TDateTime Compet = 0;
  std::string Empresas;
  int CodigoTabCtb = 0;
  int CodigoGrupoTabelaContabil = 0;
  // 1 destination, 2 origin, 3 correction, 4 compensation in the month.
  int TipoLcto = 0;

  pl::TnClientDataSet* CurCompensacao() const { return FCurCompensacao.get(); }
  pl::TnClientDataSet* CurCompNoMes() const { return FCurCompNoMes.get(); }

 private:
  void CarregarCursorCompensacao();
  void CarregarCursorCompensacaoMes();
  void CarregarCursorTabCtbCompensacao();
  std::unique_ptr<pl::TnClientDataSet> FcurTabCtbCompensacao, FCurCompensacao, FCurCompNoMes;
};

// The one instance of the process, created on first call.
TnmoxOContabilizacaoCompensacao& ContabilizaCompensacao();
// Frees the instance (the run does at its end); the next call creates another.
void LiberarContabilizaCompensacao() noexcept;
