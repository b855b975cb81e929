#include "wagebase/payroll-records/Assiduidade.h"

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

TnAssiduidade PegarPremioAssiduidade(int, int, int ACodigoAssiduidade, pl::TDateTime,
                                     pl::TDateTime ADataFinal, int) {
  TnAssiduidade a;
  auto ds = Versoes(ACodigoAssiduidade, ADataFinal);
  if (!ds || ds->IsEmpty()) return a;
  ds->First();
  a.Codigoassiduidade = ACodigoAssiduidade;
  a.PagarFerias = Int(*ds, "PAGARFERIAS");
  a.PagarRescisao = Int(*ds, "PAGARRESCISAO");
  a.CodigoSit = Int(*ds, "CODIGOSIT");
  a.FormaCalculo = Int(*ds, "FORMACALCULO");
  a.PagarDecTerceiro = Sim(*ds, "PAGARDECTERCEIRO");
  a.LimitarTempoServico = Sim(*ds, "LIMITARTEMPOSERVICO");
  a.LimitarValor = Sim(*ds, "LIMITARVALOR");
  a.RefHorasInicial = Int(*ds, "REFHORASINICIAL");
  a.RefHorasFinal = Int(*ds, "REFHORASFINAL");
  a.RefDiaInicial = Int(*ds, "REFDIAINICIAL");
  a.RefDiaFinal = Int(*ds, "REFDIAFINAL");
  // Substituto: the product base's attendance table rules on absences, which no Part gives — the rule's
  // amounts are given whole.
  a.RefHoras = Num(*ds, "REFHORAS");
  a.RefDia = Num(*ds, "REFDIA");
  a.RefValor = Num(*ds, "REFVALOR");
  a.RefPerc = Num(*ds, "REFPERC");
  a.MesTempoServ = Num(*ds, "MESTEMPOSERV");
  a.LimiteValor = Num(*ds, "LIMITEVALOR");
  return a;
}

bool PagarAssiduidadeRetornoFerias(int ACodigoAssiduidade) {
  auto ds = Versoes(ACodigoAssiduidade, pl::EncodeDate(9999, 12, 31));
  if (!ds || ds->IsEmpty()) return false;
  ds->First();
  return Sim(*ds, "PAGARRETORNOFERIAS");
}
