// Health-plan charges of a recorded employee: one CALCULOFUNCPLANOSAUDE row
// per item of the health-plan manager; a complementary calculation records
// only what exceeds the main one; a tax recalculation distributes the
// recorded health-plan events over the items.
#include "wagecore/results/nmoxOGravacaoPlanoSaude.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Aviso.h"
#include "wagebase/payroll-records/CalculoParametros.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"
#include "wagecore/results/nmoxOGravacaoImpostos.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

bool Tem(const std::unique_ptr<pl::TnClientDataSet>& ds) { return ds && ds->Active() && !ds->IsEmpty(); }
pl::Variant Data(pl::TDateTime d) { return pl::Variant::FromDate(pl::DateOf(d)); }

// Parameters are addressed by position here too: 0 and 1 are the employee's key, 3 the payment
// date, 8 and 14 the two amounts. Positions 9, 10, 11, 12 and 15 tell which period, vacation
// receipt or termination a row belongs to. The delete statements use the names instead, so both
// must stay in step.
const std::vector<std::string>& ItensPlanoSaude() {
  static const std::vector<std::string> itens{
      "CODIGOEMPRESA", "CODIGOFUNCCONTR", "CODIGOOUTEMP", "DATAPGTO", "TIPO", "SEQ", "CODIGODEPEND", "TIPODESPESA",
      "VALOR", "CodigoPerCalculo", "DataInicialPerAquis", "DataInicialFerias", "Complementar", "ORIGEMDADO",
      "VALORBENFEMP", "SeqReciboFerias", "ResilicaoSeq", "CodigoConvocacao", "CodigoTipoCalc",
      "SeqReciboIntermitente"};
  return itens;
}

// Each item carries an employee amount and a company-benefit amount; this picks the one that
// serves as weight.
double Distribuido(const TPlanoSaude& item, TTipoCalcPlanoSaude calculo) {
  return calculo == tcpsBenefEmpresa ? item.ValorBenefEmp : item.Valor;
}

// The manager stays owned by the procedure. Null when no matching procedure has an instance of the
// expected type.
TGerentePlanoSaude* PegarGerentePlanoSaude(std::vector<std::unique_ptr<TDadoProced>>& lista) {
  for (auto& item : lista)
    if (pl::SameText(item->Nome, "moxOProced068") && item->Instancia)
      if (auto* p = dynamic_cast<TnGerentePlanoSaudeProced*>(item->Instancia.get())) return &p->GerentePlanoSaude();
  return nullptr;
}

// An empty date belongs to no month. The day is ignored.
bool NoMes(pl::TDateTime d, pl::TDateTime compet) {
  return d > 0 && pl::YearOf(d) == pl::YearOf(compet) && pl::MonthOf(d) == pl::MonthOf(compet);
}

}  // namespace

// Returns pairs of item index and share, only for items of the given expense type. If there are
// none the result is empty and the value goes nowhere.
std::vector<std::pair<std::size_t, double>> ProporcionalizarPlanoSaude(const TGerentePlanoSaude& g, double valor,
                                                                       TTipoDespesaPlanoSaude tipo,
                                                                       TTipoCalcPlanoSaude calculo) {
  std::vector<std::pair<std::size_t, double>> r;
  const double total = g.TotalDespesa(tipo, calculo);
  double soma = 0;
  for (std::size_t i = 0; i < g.PlanoSaude.size(); ++i) {
    const TPlanoSaude& item = *g.PlanoSaude[i];
    if (item.TipoDespesa != tipo) continue;
    // Shares are cut, not rounded, to two decimals, so positive shares never exceed the value
    // before the last is corrected. With no total to weigh by, the value goes to the item with
    // dependent code 0.
    const double parte = total == 0 ? (item.CodigoDepend == 0 ? valor : 0.0)
                                    : pl::TruncateValor(Distribuido(item, calculo) * valor / total, 2);
    soma += parte;
    r.emplace_back(i, parte);
  }
  // The last item takes the difference. 100.00 over weights 30 and 60 gives 33.33 and 66.66, and
  // the missing 0.01 makes the second 66.67.
  if (!r.empty()) r.back().second = pl::RoundValor(r.back().second + (valor - soma), 2);
  return r;
}

// Any structure not listed falls into the monthly fee, "97.09.01" and "97.09.07" among them.
TTipoDespesaPlanoSaude PegarTipoDespesaPlanoSaude(const std::string& e) {
  if (e == "97.09.02" || e == "97.09.08") return tdAdesao;
  if (e == "97.09.03" || e == "97.09.09") return tdOutros;
  return tdMensalidade;
}

// Read together with the expense type: "97.09.02" and "97.09.08" share the type but fill different
// amounts, the employee's and the company's.
TTipoCalcPlanoSaude PegarTipoCalcPlanoSaude(const std::string& e) {
  return e == "97.09.07" || e == "97.09.08" || e == "97.09.09" ? tcpsBenefEmpresa : tcpsEmpregado;
}

// Has two paths. An ordinary calculation records the manager's items as they are; a recalculation
// uses them as weights to spread the events of vacation receipts, terminations and, failing a
// termination, the period.
void TmoxOCalculo::GravarPlanoSaude(bool pular) {
  TCalculoContainer& c = *FContainer;
  TGerentePlanoSaude* gerente = ::PegarGerentePlanoSaude(ListaSOUS);
  if (!c.FCalculoComProcessos || gerente == nullptr) return;
  // The items are dropped unrecorded, so they don't remain for the next employee.
  if (pular) {
    gerente->Clear();
    return;
  }
  if (!Tem(c.FcurFuncPlanoSaude) || c.FCodigoTipoCalc == tncfFolhaApurDifSalRascunhoCalc) return;

  const int tipo = c.FCodigoTipoCalc;
  pl::TParams& p = ListaComItens(FParametros->Lista("prmGravacaoPlanoSaude"), ItensPlanoSaude());
  for (int i = 0; i < p.Count(); ++i) p[i].Clear();
  p[0].SetValue(c.FCodigoEmpresa);
  p[1].SetValue(c.FCodigoFuncContr);
  p[3].SetValue(Data(c.FDataPgto));
  PreencherParametrosChave(p);
  p[4].SetValue(1);
  p[13].SetValue(1);

  // Writes one item under whatever key and payment date the parameters hold at that moment, so
  // callers set those first. An item without amounts, or a missing payment date, writes nothing.
  const auto gravarItem = [&](const TPlanoSaude& item) {
    if (!(item.Valor + item.ValorBenefEmp > 0) || !(p[3].AsDateTime() > 0)) return;
    p[2].SetValue(item.CodigoOutEmp);
    // The sequence runs per contract, the table's key.
    p[5].SetValue(static_cast<long long>(pl::nDMSQLDataSet().PegarProximoCodigo(
        "CalculoFuncPlanoSaude", "SEQ",
        "CodigoEmpresa = " + pl::InteiroParaSQL(c.FCodigoEmpresa) +
            " and CodigoFuncContr = " + pl::InteiroParaSQL(c.FCodigoFuncContr))));
    // Codes below 1 mean no dependent and are stored as null.
    p[6].SetValue(item.CodigoDepend < 1 ? pl::Variant::Null() : pl::Variant(item.CodigoDepend));
    p[7].SetValue(static_cast<int>(item.TipoDespesa));
    double valor = item.Valor;
    p[14].SetValue(item.ValorBenefEmp);
    const bool compl61 = tipo == tncfRescisaoCompl;
    // For complementary types the key points for a moment at the main calculation: complement 1
    // for a termination, the complemented period for the others.
    if (tipo == 5 || tipo == 6 || tipo == 7 || tipo == 15 || compl61) {
      if (compl61)
        p[12].SetValue(1);
      else
        p[9].SetValue(c.FCodigoPerCalcCompl);
      auto ja = pl::ExecutarSQL("CalculoFuncPlanoSaude", p);
      // The key goes back to the current calculation before the insert; otherwise the new row
      // would be filed under the main one.
      if (compl61)
        p[12].SetValue(static_cast<int>(c.FRescisaoComplementar));
      else
        p[9].SetValue(c.FCodigoPerCalc);
      // Only rows of the same contract, other company, dependent and expense type are deducted:
      // 120.00 now against 100.00 recorded leaves 20.00.
      for (ja->First(); !ja->Eof(); ja->Next())
        if (ja->FieldByName("CODIGOEMPRESA")->AsInteger() == c.FCodigoEmpresa &&
            ja->FieldByName("CODIGOFUNCCONTR")->AsInteger() == item.CodigoFuncContr &&
            ja->FieldByName("CODIGOOUTEMP")->AsInteger() == item.CodigoOutEmp &&
            ja->FieldByName("CODIGODEPEND")->AsInteger() == item.CodigoDepend &&
            ja->FieldByName("TIPODESPESA")->AsInteger() == static_cast<int>(item.TipoDespesa))
          valor = pl::RoundValor(valor - ja->FieldByName("VALOR")->AsFloat(), 2);
    }
    p[8].SetValue(valor);
    // An item fully covered by the main calculation leaves no row.
    if (valor + item.ValorBenefEmp > 0) pl::ExecutarSQLDireto("CalculoFuncPlanoSaudeIns", p);
  };
  const auto proporcionalizar = [&](double valor, const std::string& estrut) {
    const TTipoCalcPlanoSaude calculo = PegarTipoCalcPlanoSaude(estrut);
    for (const auto& [i, parte] : ProporcionalizarPlanoSaude(*gerente, valor, PegarTipoDespesaPlanoSaude(estrut), calculo)) {
      // Works on a copy, because the manager's own amounts are the weights for the next event as
      // well.
      TPlanoSaude item = *gerente->PlanoSaude[i];
      (calculo == tcpsBenefEmpresa ? item.ValorBenefEmp : item.Valor) = parte;
      gravarItem(item);
    }
  };

  if (!c.FRecalcPlanoSaude) {
    for (const auto& item : gerente->PlanoSaude) gravarItem(*item);
    gerente->Clear();
    return;
  }

  // From here each block sets only the key fields it needs, so those filled for the calculation
  // itself are emptied first.
  for (int i : {9, 10, 11, 12, 15}) p[i].Clear();
  // Vacation receipts beginning in the competence.
  if (Tem(c.curReciboFerias)) {
    auto& rf = *c.curReciboFerias;
    for (rf.First(); !rf.Eof(); rf.Next()) {
      if (!c.MesmoFuncionario(rf) || !NoMes(rf.FieldByName("DataInicialFerias")->AsDateTime(), c.FCompet)) continue;
      p[3].SetValue(Data(rf.FieldByName("DataPgto")->AsDateTime()));
      p[9].Clear();
      p[10].SetValue(Data(rf.FieldByName("DataInicial")->AsDateTime()));
      p[11].SetValue(Data(rf.FieldByName("DataInicialFerias")->AsDateTime()));
      p[15].SetValue(rf.FieldByName("SeqReciboFerias")->AsInteger());
      // Earlier rows of this receipt go before the new ones are inserted, so a repeated
      // recalculation replaces them instead of adding to them.
      pl::ExecutarSQLDireto(
          "delete from CalculoFuncPlanoSaude where CodigoEmpresa = :CodigoEmpresa and CodigoFuncContr = "
          ":CodigoFuncContr and DataInicial = :DataInicialPerAquis and DataInicialFerias = :DataInicialFerias and "
          "SeqReciboFerias = :SeqReciboFerias",
          p);
      if (Tem(c.FcurFeriasEvento)) {
        auto& fe = *c.FcurFeriasEvento;
        // An event belongs to the receipt when both start dates agree, compared without the time
        // of day.
        for (fe.First(); !fe.Eof(); fe.Next())
          if (c.MesmoFuncionario(fe) && pl::Trim(fe.FieldByName("CODIGOESTRUT")->AsString()).rfind("97.09", 0) == 0 &&
              pl::DateOf(fe.FieldByName("DATAINICIALFERIAS")->AsDateTime()) == pl::DateOf(p[11].AsDateTime()) &&
              pl::DateOf(fe.FieldByName("DATAINICIAL")->AsDateTime()) == pl::DateOf(p[10].AsDateTime()))
            proporcionalizar(fe.FieldByName("VALOREVENTO")->AsFloat(),
                             pl::Trim(fe.FieldByName("CODIGOESTRUT")->AsString()));
      }
    }
    // Without this, rows of terminations and of the period would carry the key of the last
    // vacation receipt.
    for (int i : {10, 11, 15}) p[i].Clear();
  }

  // Terminations of the competence.
  bool rescisao = false;
  if (Tem(c.curRescisaoEvento)) {
    auto& re = *c.curRescisaoEvento;
    // Either the payment date or the termination date in the competence's month is enough.
    const auto daCompet = [&] {
      return NoMes(re.FieldByName("DATAPGTORESC")->AsDateTime(), c.FCompet) ||
             NoMes(re.FieldByName("DATARESC")->AsDateTime(), c.FCompet);
    };
    // One health-plan event with a complement above 1 stops the distribution for the employee: a
    // notice is added instead, and the period's events are held back too.
    bool complementar = false;
    for (re.First(); !re.Eof(); re.Next())
      if (c.MesmoFuncionario(re) && daCompet() &&
          pl::Trim(re.FieldByName("CODIGOESTRUT")->AsString()).rfind("97.09", 0) == 0 &&
          re.FieldByName("COMPLEMENTAR")->AsInteger() > 1)
        complementar = true;
    if (complementar) {
      c.FGerenteAviso->AddExclusao(
          "Existem Empregados com Rescisão Complementar onde o Plano de Saúde deve ser lançado manualmente",
          c.FCodigoEmpresa, c.FCodigoFuncContr);
      rescisao = true;
    } else {
      // Highest complement whose rows were already deleted. Starting at -1 lets complement 0 be
      // deleted as well.
      int ultimaApagada = -1;
      for (re.First(); !re.Eof(); re.Next()) {
        if (!c.MesmoFuncionario(re) || !daCompet()) continue;
        const int complementar = re.FieldByName("COMPLEMENTAR")->AsInteger();
        p[3].SetValue(Data(re.FieldByName("DATAPGTORESC")->AsDateTime()));
        p[9].Clear();
        p[12].SetValue(complementar);
        // Deletes once per complement; doing it for each event would erase the rows just inserted
        // for the previous one. Complements 0, 0, 1 delete on the first and third rows. This
        // counts on rows coming in ascending order of complement.
        if (complementar > ultimaApagada) {
          pl::ExecutarSQLDireto(
              "delete from CalculoFuncPlanoSaude where CodigoEmpresa = :CodigoEmpresa and CodigoFuncContr = "
              ":CodigoFuncContr and Complementar = :Complementar ",
              p);
          ultimaApagada = complementar;
        }
        const std::string estrut = pl::Trim(re.FieldByName("CODIGOESTRUT")->AsString());
        if (estrut.rfind("97.09", 0) == 0) {
          proporcionalizar(re.FieldByName("VALOREVENTO")->AsFloat(), estrut);
          // Only a health-plan event marks the termination as handled, so one without such events
          // still lets the period's events be distributed.
          rescisao = true;
        }
      }
      p[12].Clear();
    }
  }

  // The recalculated events of the period.
  if (!rescisao && Tem(c.curCalculoEventoRecalcImp)) {
    p[3].SetValue(Data(c.FDataPgto));
    p[9].SetValue(c.FCodigoPerCalc);
    auto& ev = *c.curCalculoEventoRecalcImp;
    for (ev.First(); !ev.Eof(); ev.Next()) {
      if (!c.MesmoFuncionario(ev)) continue;
      auto* clone = c.FCloneCurEvento.get();
      // The structure comes from the events clone, looked up by code; an event not found there is
      // passed over.
      if (clone == nullptr || !clone->Active() ||
          !clone->Locate("CODIGOEVENTO", ev.FieldByName("CODIGOEVENTO")->AsInteger()))
        continue;
      const std::string estrut = pl::Trim(clone->FieldByName("CODIGOESTRUT")->AsString());
      // Here the structures are matched exactly, not by the "97.09" prefix as in the blocks above,
      // so other codes of that family are ignored.
      for (const char* e : {"97.09.01", "97.09.02", "97.09.03", "97.09.07", "97.09.08", "97.09.09"})
        if (estrut == e) proporcionalizar(ev.FieldByName("VALOREVENTO")->AsFloat(), estrut);
    }
  }
  // The weights belong to this employee and are no longer needed once all events are spread.
  gerente->Clear();
}
