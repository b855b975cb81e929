// Court-ordered alimony around the employee's events: the calculation per
// beneficiary when the alimony is withheld one by one, and the alimony
// posted by hand in fixed events and in termination, intermittent and
// vacation movements.
#include <memory>
#include <string>

#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/nMoxCalculoRecord.h"
#include "wagecore/results/nmoxOGravacaoPensao.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

bool Aberto(const std::unique_ptr<pl::TnClientDataSet>& ds) { return ds && ds->Active() && !ds->IsEmpty(); }

std::string Estrutura(const pl::TnClientDataSet& ds) { return pl::Trim(ds.FieldByName("CODIGOESTRUT")->AsString()); }

// Positions the cursor on the employee's first row; false when there is none.
bool NoFuncionario(TCalculoContainer& c, pl::TnClientDataSet& ds) {
  return ds.Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", pl::Variant({c.FCodigoEmpresa, c.FCodigoFuncContr}));
}

}  // namespace

bool TmoxOCalculo::CalculandoPensaoJudEspecifico() {
  TCalculoContainer& c = *FContainer;
  if (!Aberto(c.FCloneCurPensaoJud) || !NoFuncionario(c, *c.FCloneCurPensaoJud)) return false;
  auto& pj = *c.FCloneCurPensaoJud;
  for (; !pj.Eof() && c.MesmoFuncionario(pj); pj.Next())
    if (pl::Trim(pj.FieldByName("DESCONTAIRRF")->AsString()) == "3") return true;
  return false;
}

void TmoxOCalculo::ProcessaPensaoJud() {
  TCalculoContainer& c = *FContainer;
  struct TRestaurar {
    TCalculoContainer& c;
    ~TRestaurar() { c.FCalculandoPensaoJudEspecifico = false; }
  } restaurar{c};
  c.FCalculandoPensaoJudEspecifico = CalculandoPensaoJudEspecifico();
  if (!c.FCalculandoPensaoJudEspecifico) return;
  if (!c.FBaseINSSIRRFPensaoJud) c.FBaseINSSIRRFPensaoJud = std::make_unique<std::map<int, std::vector<TPensaoJudicialEv>>>();
  auto& bases = *c.FBaseINSSIRRFPensaoJud;
  bases.clear();
  auto& pj = *c.FCloneCurPensaoJud;
  // The events of each beneficiary, with the clone on that beneficiary's row;
  // the row is found again by its place, whatever the events did to the clone.
  for (int n = 0;; ++n) {
    if (!NoFuncionario(c, pj)) break;
    for (int i = 0; i < n && !pj.Eof(); ++i) pj.Next();
    if (pj.Eof() || !c.MesmoFuncionario(pj)) break;
    const int benef = pj.FieldByName("CODIGOBENEF")->AsInteger();
    ProcessarEventos();
    auto& lista = bases[benef];
    for (const auto& e : c.FEventoCalculado)
      if (e->CodigoEstrut.starts_with("98.02")) lista.push_back(TPensaoJudicialEv{}.Create(e->CodigoEstrut, e->Valor));
  }
}

// ---- Alimony posted by hand -----------------------------------------------------

namespace {

void AdicionarPensaoLancada(TCalculoContainer& c, std::vector<std::unique_ptr<TDadosEvento>>& lista,
                            const pl::TnClientDataSet& fonte) {
  auto e = std::make_unique<TDadosEvento>(c.FcurPensaoJud->FieldByName("CODIGOBENEF")->AsInteger());
  e->Valor = fonte.FieldByName("VALOREVENTO")->AsFloat();
  e->CodigoEstrut = Estrutura(fonte);
  lista.push_back(std::move(e));
}

}  // namespace

void TmoxOCalculo::AddBeneficiadoListPensaoEventoFixo() {
  FTemLancamentoPensaoJudicial = true;
  AdicionarPensaoLancada(*FContainer, *FListPensao, *FContainer->FcurEventoFixo);
}
void TmoxOCalculo::AddBeneficiadoListPensaoRescisaoMovim() {
  FTemLancamentoPensaoJudicial = true;
  AdicionarPensaoLancada(*FContainer, *FListPensao, *FContainer->curRescisaoMovim);
}
void TmoxOCalculo::AddBeneficiadoListPensaoIntermitenteMovim() {
  FTemLancamentoPensaoJudicial = true;
  AdicionarPensaoLancada(*FContainer, *FListPensao, *FContainer->FcurIntermitenteMovim);
}
void TmoxOCalculo::AddBeneficiadoListPensaoFeriasMovim() {
  FTemLancamentoPensaoJudicial = true;
  AdicionarPensaoLancada(*FContainer, *FListPensao, *FContainer->FcurFeriasMovim);
}

namespace {

// Walks the employee's rows of a posted-event source and hands each alimony
// row that `aceitar` takes to `adicionar`.
template <class FAceitar, class FAdicionar>
void PercorrerLancamentos(TCalculoContainer& c, std::unique_ptr<pl::TnClientDataSet>& fonte, FAceitar aceitar,
                          FAdicionar adicionar) {
  if (!Aberto(fonte) || !NoFuncionario(c, *fonte)) return;
  auto& ds = *fonte;
  for (; !ds.Eof() && c.MesmoFuncionario(ds); ds.Next())
    if (VerificarEstruturaValidaPensaoJudicial(Estrutura(ds)) && aceitar(ds)) adicionar();
}

}  // namespace

void TmoxOCalculo::EncontrarDadosEventoFixo() {
  PercorrerLancamentos(
      *FContainer, FContainer->FcurEventoFixo, [](const pl::TnClientDataSet&) { return true; },
      [this] { AddBeneficiadoListPensaoEventoFixo(); });
}

void TmoxOCalculo::EncontrarDadosRescisaoMovim() {
  PercorrerLancamentos(
      *FContainer, FContainer->curRescisaoMovim, [](const pl::TnClientDataSet&) { return true; },
      [this] { AddBeneficiadoListPensaoRescisaoMovim(); });
}

void TmoxOCalculo::EncontrarDadosIntermitenteMovim() {
  PercorrerLancamentos(
      *FContainer, FContainer->FcurIntermitenteMovim, [](const pl::TnClientDataSet&) { return true; },
      [this] { AddBeneficiadoListPensaoIntermitenteMovim(); });
}

void TmoxOCalculo::EncontrarDadosFeriasMovim() {
  const int seq = FContainer->FSeqReciboFerias;
  // Only the movements of the receipt being calculated.
  PercorrerLancamentos(
      *FContainer, FContainer->FcurFeriasMovim,
      [seq](const pl::TnClientDataSet& ds) { return ds.FieldByName("SEQRECIBOFERIAS")->AsInteger() == seq; },
      [this] { AddBeneficiadoListPensaoFeriasMovim(); });
}
