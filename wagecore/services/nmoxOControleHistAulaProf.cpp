// Teacher class-type history in the month: hours prorated by the days each
// row was valid, and the start date for the twelfths.
#include "wagecore/services/nmoxOControleHistAulaProf.h"

#include <algorithm>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "wagebase/payroll-records/TiposFolha.h"
#include "wagecore/calculation-input/CalculoContainer.h"

namespace {

bool Ativo(const pl::TnClientDataSet* ds) { return ds != nullptr && ds->Active() && !ds->IsEmpty(); }

bool Contem(const std::vector<int>& lista, int v) { return std::find(lista.begin(), lista.end(), v) != lista.end(); }

int Inteiro(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : f->AsInteger();
}

double Real(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : f->AsFloat();
}

pl::TDateTime Data(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : f->AsDateTime();
}

// Bookmarks of the employee's rows, taken before any row is edited: an
// edited start date may move a row inside the cursor's order.
std::vector<pl::TBookmark> LinhasDoFuncionario(const TCalculoContainer& c, pl::TnClientDataSet& ds) {
  std::vector<pl::TBookmark> r;
  for (ds.First(); !ds.Eof(); ds.Next())
    if (Inteiro(ds, "CODIGOEMPRESA") == c.FCodigoEmpresa && Inteiro(ds, "CODIGOFUNCCONTR") == c.FCodigoFuncContr)
      r.push_back(ds.GetBookmark());
  return r;
}

struct THistorico {
  pl::TDateTime Inicio = 0, Fim = 0;
  double Diurna = 0, Noturna = 0;
  int Status = 0;
};

// Rows of the history cursor of the class type, in cursor order.
std::vector<THistorico> HistoricoDoTipoAula(const TCalculoContainer& c, pl::TnClientDataSet* historico, int tipoAula) {
  std::vector<THistorico> r;
  if (!Ativo(historico)) return r;
  pl::TnClientDataSet& h = *historico;
  const pl::TBookmark marca = h.GetBookmark();
  for (h.First(); !h.Eof(); h.Next()) {
    if (Inteiro(h, "CODIGOEMPRESA") != c.FCodigoEmpresa || Inteiro(h, "CODIGOFUNCCONTR") != c.FCodigoFuncContr ||
        Inteiro(h, "CODIGOPROFTIPOAULA") != tipoAula)
      continue;
    THistorico l;
    l.Inicio = Data(h, "DATAINICIAL");
    l.Fim = Data(h, "DATAFINAL");
    if (h.FindField("QTDEHORADIURNA") != nullptr) l.Diurna = Real(h, "QTDEHORADIURNA");
    if (h.FindField("QTDEHORANOTURNA") != nullptr) l.Noturna = Real(h, "QTDEHORANOTURNA");
    if (h.FindField("STATUS") != nullptr) l.Status = Inteiro(h, "STATUS");
    r.push_back(l);
  }
  if (h.BookmarkValid(marca)) h.GotoBookmark(marca);
  return r;
}

bool NoPeriodo(const TCalculoContainer& c, pl::TDateTime d) {
  return d != 0 && pl::DateOf(d) >= pl::DateOf(c.FDataInicial) && pl::DateOf(d) <= pl::DateOf(c.FDataFinal);
}

}  // namespace

int DiasMesHorasProf(TCalculoContainer& c) {
  if (c.FCodigoTipoCalc == tncfRescisao || c.FCodigoTipoCalc == tncfRescisaoCompl) return pl::DayOf(c.FDataDemFunc);
  return c.PegarDiasDoMesProf(false);
}

void AjustarHorasProfPeloHistorico(TCalculoContainer& c, pl::TnClientDataSet* historico,
                                   const TRegraHorasProfHistorico& regra) {
  pl::TnClientDataSet* prof = c.FcurFuncContratoProf.get();
  pl::TnClientDataSet* clone = c.FClonecurFuncContratoProf.get();
  if (!Ativo(prof) || !Ativo(historico) || !Ativo(clone)) return;
  const double dias = DiasMesHorasProf(c);
  const pl::TDateTime mesIni = pl::StartOfTheMonth(c.FCompet);
  const pl::TDateTime mesFim = pl::DateOf(pl::EndOfTheMonth(c.FCompet));

  for (const pl::TBookmark& linha : LinhasDoFuncionario(c, *prof)) {
    prof->GotoBookmark(linha);
    const int tipoAula = Inteiro(*prof, "CODIGOPROFTIPOAULA");
    const std::vector<THistorico> hist = HistoricoDoTipoAula(c, historico, tipoAula);
    if (hist.empty() || !NoPeriodo(c, hist.front().Fim)) continue;
    const pl::TDateTime inicio = Data(*prof, "DATAINICIAL");
    if (!clone->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOPROFTIPOAULA;DATAINICIAL",
                       pl::VarArrayOf({c.FCodigoEmpresa, c.FCodigoFuncContr, tipoAula, pl::Variant::FromDate(inicio)})))
      continue;
    const int status = Inteiro(*prof, "STATUS");
    double diurna = Real(*prof, "QTDEHORADIURNA");
    double noturna = Real(*prof, "QTDEHORANOTURNA");
    pl::TDateTime novoInicio = inicio;
    if (Contem(regra.StatusProporcional, status)) {
      const int d = c.PegarDataContratoProf(c.FCodigoEmpresa, c.FCodigoFuncContr, tipoAula, mesIni, mesFim, inicio,
                                            Data(*prof, "DATAFINAL"))
                        .DiasNoMesProf;
      diurna = pl::Dividir(Real(*clone, "QTDEHORADIURNA"), dias) * d;
      noturna = pl::Dividir(Real(*clone, "QTDEHORANOTURNA"), dias) * d;
    } else if (Contem(regra.StatusZerado, status)) {
      diurna = noturna = 0;
    }
    if (Contem(regra.StatusRecebe, status)) {
      for (const THistorico& h : hist) {
        if (h.Status != regra.StatusHistorico) continue;
        const int d =
            c.PegarDataContratoProf(c.FCodigoEmpresa, c.FCodigoFuncContr, tipoAula, mesIni, mesFim, h.Inicio, h.Fim)
                .DiasNoMesProf;
        if (h.Inicio < novoInicio) novoInicio = h.Inicio;
        diurna += pl::Dividir(h.Diurna, dias) * d;
        noturna += pl::Dividir(h.Noturna, dias) * d;
      }
    }
    prof->Edit();
    prof->FieldByName("QTDEHORADIURNA")->SetAsFloat(diurna);
    prof->FieldByName("QTDEHORANOTURNA")->SetAsFloat(noturna);
    if (novoInicio != inicio) prof->FieldByName("DATAINICIAL")->SetAsDateTime(novoInicio);
    prof->Post();
  }
}

void TnmoxOControleHistAulaProf::Executar() {
  AjustarHistoricoTrocaEscala();
  AjustarDataParaCalcAvos();
}

void TnmoxOControleHistAulaProf::AjustarHistoricoTrocaEscala() {
  TRegraHorasProfHistorico regra;
  regra.StatusProporcional = {1, 4};
  regra.StatusZerado = {2, 6};
  regra.StatusHistorico = 6;
  regra.StatusRecebe = {1, 6};
  AjustarHorasProfPeloHistorico(*FContainer, FContainer->FcurFuncProfAltEscala.get(), regra);
}

void TnmoxOControleHistAulaProf::AjustarDataParaCalcAvos() {
  AjustarDataParaCalcAvosTrocaEscala();
  AjustarDataParaCalcAvosBaixaResilicao();
  AjustarDataParaCalcAvosBaixaParcial();
}

void TnmoxOControleHistAulaProf::AjustarDataParaCalcAvosTrocaEscala() {
  AjustarDataParaCalcAvos(FContainer->FcurFuncProfAltEscala.get());
}
void TnmoxOControleHistAulaProf::AjustarDataParaCalcAvosBaixaResilicao() {
  AjustarDataParaCalcAvos(FContainer->FcurFuncProfBaixaResilicao.get());
}
void TnmoxOControleHistAulaProf::AjustarDataParaCalcAvosBaixaParcial() {
  AjustarDataParaCalcAvos(FContainer->FcurFuncProfBaixaParcial.get());
}

void TnmoxOControleHistAulaProf::AjustarDataParaCalcAvos(pl::TnClientDataSet* historico) {
  TCalculoContainer& c = *FContainer;
  pl::TnClientDataSet* prof = c.FcurFuncContratoProf.get();
  if (!Ativo(prof) || !Ativo(historico)) return;
  for (const pl::TBookmark& linha : LinhasDoFuncionario(c, *prof)) {
    prof->GotoBookmark(linha);
    const std::vector<THistorico> hist = HistoricoDoTipoAula(c, historico, Inteiro(*prof, "CODIGOPROFTIPOAULA"));
    if (hist.empty()) continue;
    const pl::TDateTime atual = Data(*prof, "DATAINICIALPARAAVO");
    pl::TDateTime menor = atual;
    for (const THistorico& h : hist)
      if (h.Inicio != 0 && (menor == 0 || h.Inicio < menor)) menor = h.Inicio;
    if (menor == atual) continue;
    prof->Edit();
    prof->FieldByName("DATAINICIALPARAAVO")->SetAsDateTime(menor);
    prof->Post();
  }
}
