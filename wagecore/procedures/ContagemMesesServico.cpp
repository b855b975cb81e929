#include "wagecore/procedures/ContagemMesesServico.h"

#include <cmath>

#include "platform/core/StrUtils.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

namespace {

enum : int { mInicio = 0, mFinal = 1, mDiasTrab = 2, mContaMes = 3 };
enum : int { atsDataAfast = 2, atsDataTermino = 3, atsTempoServico = 6 };

pl::TDateTime UltimoDia(pl::TDateTime d) {
  const int a = pl::YearOf(d), m = pl::MonthOf(d);
  return pl::EncodeDate(a, m, pl::DaysInAMonth(a, m));
}

// The leave's situation counts as service: "1", or a true logical column.
bool ContaComoServico(const std::unique_ptr<pl::TnClientDataSet>& ds) {
  const pl::TField* f = container_linhas::Coluna(ds, atsTempoServico);
  if (f == nullptr || f->IsNull()) return false;
  if (f->DataType() == pl::ftBoolean) return f->AsBoolean();
  return pl::Trim(f->AsString()) == "1";
}

}  // namespace

void TContagemMesesServico::CriaClientMes() {
  if (!FCdsMeses) {
    FCdsMeses = std::make_unique<pl::TnClientDataSet>("cdsMeses");
    FCdsMeses->AddField("InicioMes", pl::ftDate);
    FCdsMeses->AddField("FinalMes", pl::ftDate);
    FCdsMeses->AddField("DiasTrab", pl::ftFloat);
    FCdsMeses->AddField("ContaMes", pl::ftInteger);
  }
  if (!FCdsMeses->Active()) FCdsMeses->CreateDataSet();
  FCdsMeses->EmptyDataSet();
}

pl::TDateTime TContagemMesesServico::ProcessarMeses(pl::TDateTime inicio, pl::TDateTime fim, bool mesAnterior) {
  CriaClientMes();
  inicio = pl::DateOf(inicio);
  fim = pl::DateOf(fim);
  pl::TDateTime e;
  if (c_.FDataDemFunc != 0) {
    e = pl::DateOf(c_.FDataDemFunc);
    if (fim > 0 && fim < e) e = fim;
  } else {
    const bool ferias = c_.FCodigoTipoCalc == tncfFerias || c_.FCodigoTipoCalc == tncfFeriasColet;
    e = ferias ? UltimoDia(c_.FDataInicial) : pl::DateOf(c_.FDataFinal);
    if (fim > 0 && fim < e) e = UltimoDia(fim);
    if (mesAnterior) e = pl::IncMonth(e, -1);
  }
  FMaxQtdAnos = std::trunc((e - inicio) / 365.25);
  pl::TnClientDataSet& m = *FCdsMeses;
  for (pl::TDateTime d = inicio; d <= e; d = pl::IncMonth(d)) {
    m.AppendRecord({pl::Variant::FromDate(pl::StartOfTheMonth(d)), pl::Variant::FromDate(UltimoDia(d)),
                    pl::Variant(0.0), pl::Variant(1)});
  }
  m.First();
  return e;
}

void TContagemMesesServico::HeMesTrabalhado(pl::TDateTime dataAfast, pl::TDateTime dataTermino) {
  pl::TnClientDataSet& m = *FCdsMeses;
  const pl::TDateTime s = pl::DateOf(dataAfast);
  const pl::TDateTime t = dataTermino != 0 ? pl::DateOf(dataTermino) : pl::DateOf(c_.FDataFinal);
  const pl::TDateTime i = m.Fields(mInicio)->AsDateTime(), f = m.Fields(mFinal)->AsDateTime();
  pl::TDateTime a, b;
  if (s >= i && t <= f) {
    a = s, b = t;
  } else if (s >= i && s <= f && t > f) {
    a = s, b = f;
  } else if (t >= i && t <= f && s < i) {
    a = i, b = t;
  } else if (s < i && t > f) {
    a = i, b = f;
  } else {
    return;  // the leave does not touch the month
  }
  double dias = m.Fields(mDiasTrab)->AsFloat();
  // A month no leave touched yet starts from all its days.
  if (dias == 0 && m.Fields(mContaMes)->AsInteger() == 1) dias = pl::DaysInMonth(i);
  dias = std::max(0.0, dias - std::round(b - a));
  m.Edit();
  m.Fields(mDiasTrab)->SetAsFloat(dias);
  m.Fields(mContaMes)->SetAsInteger(dias >= 15 ? 1 : 0);
  m.Post();
}

int TContagemMesesServico::ContarMeses(bool interrompe) {
  pl::TnClientDataSet& m = *FCdsMeses;
  const auto& afast = c_.FcurAfastTempoServ;
  int n = 0;
  for (m.First(); !m.Eof(); m.Next()) {
    if (interrompe) {
      container_linhas::PercorrerFuncionario(c_, afast, [&](pl::TnClientDataSet&) {
        if (!ContaComoServico(afast))
          HeMesTrabalhado(container_linhas::Data(afast, atsDataAfast), container_linhas::Data(afast, atsDataTermino));
      });
    }
    if (m.Fields(mContaMes)->AsInteger() == 1) ++n;
  }
  return n;
}
