#include "wagebase/payroll-records/Assiduidade.h"

#include <cmath>
#include <string>

#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"

namespace {

int Int(const pl::TnClientDataSet& ds, const char* nome) {
  const pl::TField* f = ds.FindField(nome);
  return f && !f->IsNull() ? f->AsInteger() : 0;
}
double Num(const pl::TnClientDataSet& ds, const char* nome) {
  const pl::TField* f = ds.FindField(nome);
  return f && !f->IsNull() ? f->AsFloat() : 0.0;
}
bool Sim(const pl::TnClientDataSet& ds, const char* nome) {
  const pl::TField* f = ds.FindField(nome);
  return f && !f->IsNull() && pl::Trim(f->AsString()) == "1";
}

std::unique_ptr<pl::TnClientDataSet> Versoes(int codigo, pl::TDateTime data) {
  return pl::ExecutarSQL("AssiduidadeDetalhe01",
                         pl::VarArrayOf({codigo, pl::Variant::FromDate(pl::DateOf(data))}));
}

}  // namespace

namespace {

// The absences of the contract of one situation within [de, ate] (de 0: no
// lower bound): whole days of the leaves that touch the period (a leave
// without an end runs to its planned end, else to `ate`), and the minutes of
// the absences of part of a day (QTDEHORAFALTA).
struct TFaltas {
  int Dias = 0;
  int Minutos = 0;
};

TFaltas Faltas(int empresa, int contrato, int situacao, pl::TDateTime de, pl::TDateTime ate) {
  TFaltas f;
  auto ds = pl::ExecutarSQL(
      "SELECT DATAAFAST, DATATERMINO, DATAPREVTERMINO, QTDEHORAFALTA FROM AFASTAMENTO WHERE CODIGOEMPRESA = :E AND "
      "CODIGOFUNCCONTR = :C AND CODIGOSIT = :S AND DATAAFAST <= :A",
      pl::VarArrayOf({empresa, contrato, situacao, pl::Variant::FromDate(pl::DateOf(ate))}));
  const pl::TDateTime fimPeriodo = pl::DateOf(ate), inicioPeriodo = de > 0 ? pl::DateOf(de) : 0;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const pl::TDateTime inicio = pl::DateOf(ds->Fields(0)->AsDateTime());
    pl::TDateTime fim = !ds->Fields(1)->IsNull()   ? pl::DateOf(ds->Fields(1)->AsDateTime())
                        : !ds->Fields(2)->IsNull() ? pl::DateOf(ds->Fields(2)->AsDateTime())
                                                   : fimPeriodo;
    if (fim < inicio) fim = inicio;
    const pl::TDateTime a = inicio > inicioPeriodo ? inicio : inicioPeriodo;
    const pl::TDateTime b = fim < fimPeriodo ? fim : fimPeriodo;
    if (b < a) continue;  // outside the period
    const int minutos = ds->Fields(3)->IsNull() ? 0 : ds->Fields(3)->AsInteger();
    if (minutos > 0)
      f.Minutos += minutos;
    else
      f.Dias += static_cast<int>(std::lround(b - a)) + 1;
  }
  return f;
}

// Whether `n` lies in the band [de, ate] of a rule row; `ate` 0 with `de`
// above 0 means no upper limit.
bool NaFaixa(int n, int de, int ate) { return n >= de && (ate == 0 && de > 0 ? true : n <= ate); }

}  // namespace

TnAssiduidade PegarPremioAssiduidade(int ACodigoEmpresa, int ACodigoFuncContr, int ACodigoAssiduidade,
                                     pl::TDateTime ADataInicial, pl::TDateTime ADataFinal, int) {
  TnAssiduidade a;
  auto ds = Versoes(ACodigoAssiduidade, ADataFinal);
  if (!ds || ds->IsEmpty()) return a;
  ds->First();
  // The version in force: the rows of the latest start, in their order.
  const pl::TDateTime versao = ds->FieldByName("DATAINICIAL")->AsDateTime();
  a.Codigoassiduidade = ACodigoAssiduidade;
  a.PagarFerias = Int(*ds, "PAGARFERIAS");
  a.PagarRescisao = Int(*ds, "PAGARRESCISAO");
  a.PagarDecTerceiro = Sim(*ds, "PAGARDECTERCEIRO");
  a.LimitarTempoServico = Sim(*ds, "LIMITARTEMPOSERVICO");
  a.LimitarValor = Sim(*ds, "LIMITARVALOR");
  a.MesTempoServ = Num(*ds, "MESTEMPOSERV");
  a.FormaCalculo = Int(*ds, "FORMACALCULO");
  // Each row is a band of the absences of its situation in the period
  // ("Limite Dias de/até", "Limite Horas de/até", in minutes): the first row
  // whose band holds the employee's absences gives the award; a row without
  // bands holds only when there was no such absence, and a row without a
  // situation always holds. When no row holds, the absences cost the award.
  for (; !ds->Eof() && ds->FieldByName("DATAINICIAL")->AsDateTime() == versao; ds->Next()) {
    const int situacao = Int(*ds, "CODIGOSIT");
    bool vale = true;
    if (situacao > 0) {
      const TFaltas f = Faltas(ACodigoEmpresa, ACodigoFuncContr, situacao, ADataInicial, ADataFinal);
      const int d0 = Int(*ds, "REFDIAINICIAL"), d1 = Int(*ds, "REFDIAFINAL");
      const int h0 = Int(*ds, "REFHORASINICIAL"), h1 = Int(*ds, "REFHORASFINAL");
      const bool faixaDias = d0 > 0 || d1 > 0, faixaHoras = h0 > 0 || h1 > 0;
      if (!faixaDias && !faixaHoras)
        vale = f.Dias == 0 && f.Minutos == 0;
      else
        vale = (faixaDias ? NaFaixa(f.Dias, d0, d1) : f.Dias == 0) &&
               (faixaHoras ? NaFaixa(f.Minutos, h0, h1) : f.Minutos == 0);
    }
    if (!vale) continue;
    a.CodigoSit = situacao;
    a.FormaCalculo = Int(*ds, "FORMACALCULO");
    a.RefHorasInicial = Int(*ds, "REFHORASINICIAL");
    a.RefHorasFinal = Int(*ds, "REFHORASFINAL");
    a.RefDiaInicial = Int(*ds, "REFDIAINICIAL");
    a.RefDiaFinal = Int(*ds, "REFDIAFINAL");
    a.RefHoras = Num(*ds, "REFHORAS");
    a.RefDia = Num(*ds, "REFDIA");
    a.RefValor = Num(*ds, "REFVALOR");
    a.RefPerc = Num(*ds, "REFPERC");
    a.LimiteValor = Num(*ds, "LIMITEVALOR");
    return a;
  }
  return a;  // no band holds: nothing to pay
}

bool PagarAssiduidadeRetornoFerias(int ACodigoAssiduidade) {
  auto ds = Versoes(ACodigoAssiduidade, pl::EncodeDate(9999, 12, 31));
  if (!ds || ds->IsEmpty()) return false;
  ds->First();
  return Sim(*ds, "PAGARRETORNOFERIAS");
}
