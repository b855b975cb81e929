#pragma once
// "Prévia Contabilização": the accounting entries the payroll accounting
// run would produce for one calculation period of the active company,
// matched with the calculation events behind each entry's accounting
// table: per employee the events with their debit and credit accounts and
// values, the totals and the difference. Nothing is posted or written.
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "platform/data/ClientDataSet.h"
#include "platform/screens/Variantes.h"

class TmoxOContabilizacao;
class TContabiliza;

namespace staffdesk {

// One selected accounting entry.
struct TMovimentoMOX {
  int CodigoEstab = 0;
  int CodigoFuncContr = 0;
  double CodigoCentroCusto = 0;
  int CodigoOutEmp = 0;
  // Accounts are kept whole: long account codes do not fit 32 bits.
  std::int64_t ContaCredito = 0;
  std::int64_t ContaDebito = 0;
  int CodigoTabCTB = 0;
  double Valor = 0;
};

// The letter of an event type: 1 "P", 2 "V", 3 "D", 4 to 6 "O", 7 "B".
std::string LetraTipoEventoPrevia(int tipoEvento);

// The result frame: the employees with their difference over the events of
// each (detail on CodigoFuncContr).
class TnMoxFrmPreviaContabilizacao {
 public:
  TnMoxFrmPreviaContabilizacao();
  pl::TnClientDataSet MemTableEhFunc{"MemTableEhFunc"};
  pl::TnClientDataSet MemTableEhEvento{"MemTableEhEvento"};
  bool DetalheVisivel = false;

  // What the grids draw: "verde"/"vermelho" for an employee of the listing
  // "Todos" ("" otherwise), bold for a closing row of the events.
  std::string CorFuncionario() const;
  bool EventoEmNegrito() const;
  void nDBGridEhFuncDblClick() { DetalheVisivel = !DetalheVisivel; }
};

class TnmoxDPPreviaContabilizacao : public pl::TnDMDovodOrozaTab {
 public:
  TnmoxDPPreviaContabilizacao();
  ~TnmoxDPPreviaContabilizacao() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void Executar() override;
  void AvancarPagina();

  TnMoxFrmPreviaContabilizacao& Frame() { return *FnFrmConsEv; }
  pl::TnClientDataSet& Movimentos() { return *FCurMovimentoMOX; }
  pl::TnClientDataSet& Totais() { return *FCurTotalMovimentoMOX; }

 protected:
  // The accounting run; tests give their own.
  virtual std::unique_ptr<TmoxOContabilizacao> CriarContabilizacao();

 private:
  void AjustarListar();
  void Calcular();
  void AbrirCursores();
  void Contabilizar();
  void SelecionarLancamentos();
  void GerarMovimentos();
  void GerarTotais();
  void PreencherFrame();
  void Imprimir();

  std::map<std::string, std::unique_ptr<TMovimentoMOX>> FMovimentoMOX;
  TMovimentoMOX* FMovimento = nullptr;
  std::unique_ptr<TmoxOContabilizacao> FnOMOX;
  std::unique_ptr<TContabiliza> FMOX;
  std::unique_ptr<pl::TnClientDataSet> FCurMovimentoMOX;
  std::unique_ptr<pl::TnClientDataSet> FCurTotalMovimentoMOX;
  std::unique_ptr<pl::TnClientDataSet> FCurPeriodoCalculo;
  std::unique_ptr<pl::TnClientDataSet> FCurCalculoEvento;
  int FCodigoEmpresa = 0;
  int FCodigoPerCalculo = 0;
  int FpListar = 0;
  std::unique_ptr<TnMoxFrmPreviaContabilizacao> FnFrmConsEv;
  std::string FpCodigoEstab;
  std::string FpCodigoFuncContr;
  bool FContabilizar = false;
  int FPaginaAtiva = 0;

  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
