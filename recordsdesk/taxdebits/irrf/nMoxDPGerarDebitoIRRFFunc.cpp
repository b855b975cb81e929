// The IRRF totals of a company by employee and grouping, in payment periods,
// with their due dates and the origin keys of their debits.
#include <cstdio>
#include <map>
#include <set>
#include <tuple>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Painel.h"
#include "platform/ui/TipoMensagem.h"
#include "recordsdesk/taxdebits/irrf/nMoxDPGerarDebitoIRRF.h"
#include "wagebase/payroll-records/FuncoesEscalaFerias.h"
#include "wagebase/shared-rules/ValorMinimoRecolhimento.h"
#include "wagebase/shared-rules/VencimentoImposto.h"

using namespace pl;

namespace {

// IRRF on salaried work income (DARF 0561) and the PLR kind of IRRFFOLHA.
constexpr int kDarfIRRFTrabalhoAssalariado = 561;
constexpr int kTipoIRRFPLR = 6;

// An employee's contract type: not a director (04, 08), domestic (06),
// cooperative member (09, 99) nor self-employed (11); unknown is not one.
bool EhEmpregadoIRRF(const std::string& tipoContr) {
  const std::string t = Trim(tipoContr);
  if (t.empty()) return false;
  const int n = StrToIntDef(t, -1);
  return n > 0 && n != 4 && n != 6 && n != 8 && n != 9 && n != 11 && n != 99;
}

}  // namespace

const ParamItemDef TnMoxDPGerarDebitoIRRFFunc::Form[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "CODIGOEMPRESA"},
    {.Alias = "pCodigoEstab", .Dicionario = "CODIGOESTAB"},
    {.Alias = "pFiltroData",
     .Caption = "Filtrar",
     .CtrlType = ntcComboBox,
     .CtrlNameValues = "Competência=1;Data Pagamento=2",
     .Hint = "Informe por qual campo deseja filtrar os valores para geração dos débitos",
     .Value = "2"},
    {.Alias = "pDataInicial", .Caption = "Data Inicial", .Dicionario = "DICDATA"},
    {.Alias = "pDataFinal", .Caption = "Data Final", .Dicionario = "DICDATA", .Hint = "Informe a data final"},
    {.Alias = "pGeraDarf",
     .Caption = "Gerar Débito",
     .CtrlType = ntcComboBox,
     .CtrlNameValues = "Funcionário=1;Tipo IRRF=2;Empresa=3;Tudo Separado=4;Funcionário+Tipo IRRF=5;Filial=6",
     .Hint = "Informe como deseja gerar os débitos de IRRF",
     .Value = "3"},
    {.Alias = "pFormaGeracaoDarf", .Caption = "Forma Geraração Darf", .Value = "1"},
    {.Alias = "pIRRFGerado", .Caption = "IRRF Gerado", .CtrlNameValues = "Sim=1;Não=0"},
    {.Alias = "pOrigemIRRF", .Caption = "Origem IRRF", .Hint = "Informe como deseja gerar os débitos de IRRF"},
    {.Alias = "pTipoIRRF",
     .Caption = "Tipo IRRF",
     .CtrlNameValues = "Normal=1;Férias=2;13º Salário=3;Participação de Lucros=4;Devolução 13º Salário=5",
     .Hint = "Informe os tipos de IRRF que deseja gerar"},
    {.Alias = "pCodigoFuncContr", .Dicionario = "CodigoFuncContr"},
    {.Alias = "pDarfAcumular"},
};

std::span<const ParamItemDef> TnMoxDPGerarDebitoIRRFFunc::FormParams() const { return Form; }

void TnMoxDPGerarDebitoIRRFFunc::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  for (const bool principal : {true, false}) {
    TnAction& a = NovaAction(c, l, e);
    a.Category = "05 Impostos\\030 Federais";
    a.SetCaption("Gerar Débito IRRF");
    a.MenuIndex = principal ? 11 : 1;
    a.SetControlaDireito(false);
    a.CriarMenu = principal;
    a.CriarHTTP = principal;
  }
}

void TnMoxDPGerarDebitoIRRFFunc::AntesGeracao() {
  TnMoxDPGerarDebitoIRRF::AntesGeracao();
  // The frame's paid-debit control stays on: the boolean this step clears
  // belongs to the desktop frame's dialog, which has none here.
}

std::string TnMoxDPGerarDebitoIRRFFunc::GetChaveOrigemCtr() {
  const int f = FFormaGeracaoDarf, g = FTipoGeracao;
  const std::string& o = FOrigemIRRF;
  std::string chave;
  bool contrato = false;
  auto func = [&](const char* k) {
    chave = k;
    contrato = true;
  };
  switch (f) {
    case 1: chave = "MOX-IRRF(EMP)"; break;
    case 2: func("MOX-IRRF(FUNC)"); break;
    case 3:
      if (g == 3) chave = "MOX-IRRF(EMP)";
      else func(o == "8;9" ? "MOX-IRRF(RESC-FUNC)" : "MOX-IRRF(FER-FUNC)");
      break;
    case 4:
      if (g == 3) chave = o == "8;9" ? "MOX-IRRF(RESC-EMP)" : "MOX-IRRF(EMP)";
      else func("MOX-IRRF(FER-FUNC)");
      break;
    case 5:
      if (g == 3) chave = o == "5;6;12" ? "MOX-IRRF(FER-EMP)" : "MOX-IRRF(EMP)";
      else func("MOX-IRRF(RESC-FUNC)");
      break;
    case 6: chave = "MOX-IRRF(FIL)"; break;
    case 7:
      if (g == 6) chave = "MOX-IRRF(FIL)";
      else func(o == "8;9" ? "MOX-IRRF(RESC-FUNC)" : "MOX-IRRF(FER-FUNC)");
      break;
    case 8:
      if (g == 6) chave = o == "8;9" ? "MOX-IRRF(RESC-FIL)" : "MOX-IRRF(FIL)";
      else func("MOX-IRRF(FER-FUNC)");
      break;
    case 9:
      if (g == 6) chave = o == "5;6;12" ? "MOX-IRRF(FER-FIL)" : "MOX-IRRF(FIL)";
      else func("MOX-IRRF(RESC-FUNC)");
      break;
    default: break;
  }
  if (contrato && cdsTotal && cdsTotal->Active() && !cdsTotal->IsEmpty() &&
      !cdsTotal->FieldByName("CodigoFuncContr")->IsNull()) {
    char b[16];
    std::snprintf(b, sizeof b, "%010d", cdsTotal->FieldByName("CodigoFuncContr")->AsInteger());
    chave += b;
  }
  return chave;
}

void TnMoxDPGerarDebitoIRRFFunc::CarregarDados() {
  TnMoxDPGerarDebitoIRRF::CarregarDados();
  FValorMinimoRecolhimento = PegarValorMinimoRecolhimento(GetDataInicial());
  const int empresa = GetCodigoEmpresa();

  std::string filtro = FCodigoFuncContr;
  if (!FOrigemIRRF.empty()) filtro += FilterInterval("I.ORIGEMIRRF", FOrigemIRRF);
  if (!FTipoIRRF.empty()) filtro += FilterInterval("I.TIPOIRRF", FTipoIRRF);
  Variant valores;
  if (FFiltrarData == 1) {
    filtro += " and I.COMPET = :pDataInicial ";
    valores = VarArrayOf({empresa, Variant::FromDate(GetDataInicial())});
  } else {
    filtro += " and I.DATAPGTO between :pDataInicial and :pDataFinal ";
    valores = VarArrayOf({empresa, Variant::FromDate(GetDataInicial()), Variant::FromDate(GetDataFinal())});
  }
  std::unique_ptr<TnClientDataSet> cur = ExecutarSQL(
      " select I.CODIGOEMPRESA ,I.CodigoFuncContr ,I.ORIGEMIRRF ,I.SEQ ,I.COMPET ,I.CODIGOIMPOSTO ,I.VARIACAOIMPOSTO"
      " ,I.TIPOIRRF ,I.VALORIRRF ,FP.NOMEFUNC ,I.DATAPGTO ,I.CODIGOESTAB ,B.APELIDOESTAB ,I.BASEIRRF ,TC.TIPOCONTR"
      " from IRRFFOLHA I"
      " join FuncContrato F on I.CODIGOEMPRESA = F.CODIGOEMPRESA and I.CodigoFuncContr = F.CodigoFuncContr"
      " left join TIPOCONTRATO TC on TC.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR"
      " join FuncPessoa FP  on  FP.CodigoFuncPessoa = F.CodigoFuncPessoa"
      " join ESTAB B on I.CODIGOEMPRESA = B.CODIGOEMPRESA and I.CODIGOESTAB = B.CODIGOESTAB"
      " where (I.DATAPGTO >= F.DATATRANSFEMP or F.DATATRANSFEMP is null) and I.CODIGOEMPRESA = :pCodigoEmpresa " +
          filtro +
          " order by I.CODIGOEMPRESA ,I.CodigoFuncContr ,I.ORIGEMIRRF ,I.SEQ ,I.CODIGOIMPOSTO ,I.VARIACAOIMPOSTO"
          " ,I.TIPOIRRF ,I.VALORIRRF ",
      valores);

  // The IRRF rows already related to a debit that still exists.
  std::set<std::tuple<int, int, int>> gerados;
  if (FGerado != "Todos") {
    curRelac = ExecutarSQL(
        "select R.CODIGOFUNCCONTR, R.ORIGEMIRRF, R.SEQ from IRRFFOLHADEBITO R join DEBITOFEDERAL D"
        " on D.CODIGOEMPRESA = R.CODIGOEMPRESA and D.CHAVEDEBITOFED = R.CHAVEDEBITOFED where R.CODIGOEMPRESA = :e",
        Variant(empresa));
    for (curRelac->First(); !curRelac->Eof(); curRelac->Next())
      gerados.emplace(curRelac->Fields(0)->AsInteger(), curRelac->Fields(1)->AsInteger(),
                      curRelac->Fields(2)->AsInteger());
  }

  TnClientDataSet& t = *cdsTotal;
  const char* chaves[] = {"",
                          "CODIGOEMPRESA;DATAINICIAL;CodigoFuncContr;CODIGOIMPOSTO;VARIACAOIMPOSTO",
                          "CODIGOEMPRESA;DATAINICIAL;TIPOIRRF;CODIGOIMPOSTO;VARIACAOIMPOSTO",
                          "CODIGOEMPRESA;DATAINICIAL;CODIGOIMPOSTO;VARIACAOIMPOSTO",
                          "",
                          "CODIGOEMPRESA;DATAINICIAL;CodigoFuncContr;TIPOIRRF;CODIGOIMPOSTO;VARIACAOIMPOSTO",
                          "CODIGOEMPRESA;CODIGOESTAB;DATAINICIAL;CODIGOIMPOSTO;VARIACAOIMPOSTO"};
  const int g = FTipoGeracao;
  const bool comChave = g >= 1 && g <= 6 && g != 4;
  t.SetIndexFieldNames(comChave ? chaves[g] : "");
  int proximoId = static_cast<int>(FLinhasTotal.size());
  // Due dates by holiday table and reference date, worked out once.
  std::map<std::pair<int, double>, TDateTime> vencimentos;
  std::map<double, std::map<int, int>> tabelasFeriado;

  for (cur->First(); !cur->Eof(); cur->Next()) {
    const int contrato = cur->FieldByName("CODIGOFUNCCONTR")->AsInteger();
    const int origem = cur->FieldByName("ORIGEMIRRF")->AsInteger();
    const int seq = cur->FieldByName("SEQ")->AsInteger();
    if (FGerado != "Todos") {
      const bool gerado = gerados.count({contrato, origem, seq}) > 0;
      if (gerado == (FGerado == "Não")) continue;
    }
    const TDateTime pagamento = cur->FieldByName("DATAPGTO")->AsDateTime();
    const auto [inicio, fim] = PeriodoTotalIRRF(pagamento);
    int imposto = cur->FieldByName("CODIGOIMPOSTO")->AsInteger();
    const int variacao = cur->FieldByName("VARIACAOIMPOSTO")->AsInteger();
    // A row recorded without its DARF code: an employee's IRRF on work income
    // (not PLR) is the legal 0561; any other kind cannot be told, so the row
    // is left out and named (a debit without code cannot be paid).
    if (imposto <= 0 && cur->FieldByName("TIPOIRRF")->AsInteger() != kTipoIRRFPLR &&
        EhEmpregadoIRRF(cur->FieldByName("TIPOCONTR")->AsString()))
      imposto = kDarfIRRFTrabalhoAssalariado;
    if (imposto <= 0) {
      MsgTree(ntMsgErro,
              "IRRF de " + cur->FieldByName("NOMEFUNC")->AsString() + " (contrato " + std::to_string(contrato) +
                  ", pagamento " + FormatDateTime("dd/mm/yyyy", pagamento) +
                  ") sem código de recolhimento: informe o código do imposto (DARF) na Tabela IRRF, em "
                  "Cadastros\\Valores\\Tabela IRRF. Débito não gerado.",
              GetEmpItem());
      continue;
    }
    const int tipo = cur->FieldByName("TIPOIRRF")->AsInteger();
    const int estabLinha = cur->FieldByName("CODIGOESTAB")->AsInteger();
    const Variant di = Variant::FromDate(inicio);

    bool achou = false;
    switch (g) {
      case 1: achou = t.FindKey({empresa, di, contrato, imposto, variacao}); break;
      case 2: achou = t.FindKey({empresa, di, tipo, imposto, variacao}); break;
      case 3: achou = t.FindKey({empresa, di, imposto, variacao}); break;
      case 5: achou = t.FindKey({empresa, di, contrato, tipo, imposto, variacao}); break;
      case 6: achou = t.FindKey({empresa, estabLinha, di, imposto, variacao}); break;
      default: break;
    }
    if ((comChave && !achou) || g == 4 || t.IsEmpty()) {
      t.Append();
      t.FieldByName("Valor")->SetAsFloat(0);
      t.FieldByName("BaseCalculo")->SetAsFloat(0);
      t.FieldByName("IdTotal")->SetAsInteger(++proximoId);
    } else {
      t.Edit();
    }
    const std::string nome = cur->FieldByName("NOMEFUNC")->AsString();
    switch (g) {
      case 1: t.FieldByName("Observ")->SetAsString(nome); break;
      case 2:
        t.FieldByName("TipoIRRF")->SetAsInteger(tipo);
        t.FieldByName("Observ")->SetAsString(TextoTipoIRRF(tipo));
        break;
      case 4:
        t.FieldByName("Observ")->SetAsString(nome);
        t.FieldByName("TipoIRRF")->SetAsInteger(tipo);
        break;
      case 5:
        t.FieldByName("TipoIRRF")->SetAsInteger(tipo);
        t.FieldByName("Observ")->SetAsString(nome + " - " + TextoTipoIRRF(tipo));
        break;
      case 6: t.FieldByName("Observ")->SetAsString(cur->FieldByName("APELIDOESTAB")->AsString()); break;
      default: break;
    }
    t.FieldByName("CodigoEmpresa")->SetAsInteger(empresa);
    t.FieldByName("CodigoFuncContr")->SetAsInteger(contrato);
    t.FieldByName("OrigemIRRF")->SetAsInteger(origem);
    t.FieldByName("Seq")->SetAsInteger(seq);
    t.FieldByName("CodigoEstab")->SetAsInteger(FFormaGeracaoDarf < 6 ? GetCodigoEstab() : estabLinha);
    t.FieldByName("DataInicial")->SetAsDateTime(inicio);
    t.FieldByName("DataFinal")->SetAsDateTime(fim);
    const double valor = RoundValor(t.FieldByName("Valor")->AsFloat() + cur->FieldByName("VALORIRRF")->AsFloat(), 2);
    t.FieldByName("Valor")->SetAsFloat(valor);
    t.FieldByName("BaseCalculo")
        ->SetAsFloat(RoundValor(t.FieldByName("BaseCalculo")->AsFloat() +
                                    (cur->FieldByName("BASEIRRF")->IsNull() ? 0 : cur->FieldByName("BASEIRRF")->AsFloat()),
                                2));
    t.FieldByName("FormaDebito")->SetAsInteger(valor >= FValorMinimoRecolhimento ? 0 : 1);
    t.FieldByName("CodigoImposto")->SetAsInteger(imposto);
    t.FieldByName("VariacaoImposto")->SetAsInteger(variacao);
    t.Post();
    const int id = t.FieldByName("IdTotal")->AsInteger();
    FLinhasTotal[id].emplace_back(contrato, origem, seq);

    // Due date of the total.
    // The holiday tables of the company's contracts, read once per date.
    auto tabelas = tabelasFeriado.find(inicio);
    if (tabelas == tabelasFeriado.end())
      tabelas = tabelasFeriado.emplace(inicio, PegarTabelasFeriadoEmpresa(empresa, inicio)).first;
    const auto tab = tabelas->second.find(contrato);
    const int tabela = tab == tabelas->second.end() ? 0 : tab->second;
    const TDateTime referencia = DateOf(EndOfTheMonth(IncMonth(inicio, -1)));
    // A monthly period is due on the tax's day of the next month (IRRF on
    // work income: the 20th), on a banking day; the older weekly and
    // ten-day periods keep their own rule.
    const bool mensal = inicio == StartOfTheMonth(inicio) && DateOf(fim) == DateOf(EndOfTheMonth(inicio));
    const auto cache = vencimentos.find({tabela, mensal ? inicio : referencia});
    TDateTime vencimento =
        cache != vencimentos.end()
            ? cache->second
            : vencimentos[{tabela, mensal ? inicio : referencia}] =
                  mensal ? VencimentoLegalImposto(DiaVencimentoImposto(imposto, variacao), inicio, false, tabela)
                         : CalcularDataVencimento(tabela, 115, 71, referencia, false, 1);
    if (vencimento == 0) {
      vencimento = VerificarVencimentoImposto(0, referencia, 115, 71, tabela, empresa);
      const std::string ano = std::to_string(YearOf(referencia));
      if (vencimento == 0) {
        MsgTree(ntMsgErro, Format("Não foi possível cadastrar o vencimento para o ano %0:s para o Imposto: %1:s/%2:s.",
                                  {ano, "115", "71"}),
                GetEmpItem());
        return;
      }
      MsgTree(ntMsgInformacao, Format("Foi cadastrado automaticamente o vencimento para o ano %0:s para o Imposto: %1:s/%2:s.",
                                      {ano, "115", "71"}),
              GetEmpItem());
    }
    const int estabTotal = t.FieldByName("CodigoEstab")->AsInteger();
    FVencimentos[{empresa, estabTotal, imposto, variacao, inicio}] = vencimento;
    TFiltroBaixaAutomatica f;
    f.CodigoEmpresa = empresa;
    f.CodigoEstab = estabTotal;
    f.CodigoImposto = imposto;
    f.VariacaoImposto = variacao;
    f.DataVencimento = vencimento;
    f.DataInicial = inicio;
    f.DataFinal = fim;
    AddFiltroOcorrenciaVask(f, {});
  }
}

PL_REGISTER_CLASS(TnMoxDPGerarDebitoIRRFFunc);
