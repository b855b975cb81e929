#include "recordsdesk/taxdebits/irrf/nMoxDPGerarDebitoIRRF.h"

#include <exception>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Painel.h"

using namespace pl;

namespace {

TDateTime Dia(int a, int m, int d) { return EncodeDate(a, m, d); }

}  // namespace

std::pair<TDateTime, TDateTime> PeriodoPagamentoIRRF(TDateTime d, TDateTime inicioRodada) {
  d = DateOf(d);
  if (d >= Dia(2007, 12, 1) && d <= Dia(2007, 12, 10)) return {StartOfTheMonth(d), Dia(2007, 12, 10)};
  if (d >= Dia(2007, 12, 11) && d <= Dia(2007, 12, 20)) return {Dia(2007, 12, 11), Dia(2007, 12, 20)};
  if (d >= Dia(2007, 12, 21) && d <= Dia(2007, 12, 31)) return {Dia(2007, 12, 21), DateOf(EndOfTheMonth(d))};
  const TDateTime base = d > DateOf(inicioRodada) ? d : DateOf(inicioRodada);
  return {DateOf(StartOfTheMonth(base)), DateOf(EndOfTheMonth(base))};
}

std::pair<TDateTime, TDateTime> PeriodoTotalIRRF(TDateTime d) {
  d = DateOf(d);
  for (int ano : {2006, 2007}) {
    if (d >= Dia(ano, 12, 1) && d <= Dia(ano, 12, 10)) return {StartOfTheMonth(d), Dia(ano, 12, 10)};
    if (d >= Dia(ano, 12, 11) && d <= Dia(ano, 12, 20)) return {Dia(ano, 12, 11), Dia(ano, 12, 20)};
    if (d >= Dia(ano, 12, 21) && d <= Dia(ano, 12, 31)) return {Dia(ano, 12, 21), DateOf(EndOfTheMonth(d))};
  }
  if (d < Dia(2005, 12, 31)) {
    const TDateTime segunda = d - (DayOfTheWeek(d) - 1);
    return {segunda, segunda + 6};
  }
  return {DateOf(StartOfTheMonth(d)), DateOf(EndOfTheMonth(d))};
}

std::string TextoTipoIRRF(int tipo) {
  switch (tipo) {
    case 1: return "Tipo IRRF: Normal";
    case 2: return "Tipo IRRF: Férias";
    case 3: return "Tipo IRRF: 13º Salário";
    case 4: return "Tipo IRRF: Distribuição de Lucros";
    case 5: return "Tipo IRRF: Devolução 13º Salário";
    case 6: return "Tipo IRRF: Participação nos Lucros e Resultados";
    case 7: return "Tipo IRRF: Intermitente";
    default: return {};
  }
}

TnMoxDPGerarDebitoIRRF::TnMoxDPGerarDebitoIRRF() = default;
TnMoxDPGerarDebitoIRRF::~TnMoxDPGerarDebitoIRRF() = default;

void TnMoxDPGerarDebitoIRRF::DataModuleCreate() {
  TnMoxDPGerarDebitoFed::DataModuleCreate();
  SetControlarPagoDebito(true);
  cdsDebito->SetIndexFieldNames("CODIGOEMPRESA;CODIGOESTAB;CODIGOIMPOSTO;VARIACAOIMPOSTO;DATALCTOCTR;FORMADEBITO");

  cdsTotal = std::make_unique<TnClientDataSet>("cdsTotal");
  TnClientDataSet& t = *cdsTotal;
  t.AddField("CodigoEmpresa", ftInteger);
  t.AddField("CodigoFuncContr", ftInteger);
  t.AddField("OrigemIRRF", ftInteger);
  t.AddField("Seq", ftInteger);
  t.AddField("DataInicial", ftDate);
  t.AddField("DataFinal", ftDate);
  t.AddField("Valor", ftFMTBcd);
  // The IRRF base of the rows summed (the debit's calculation base).
  t.AddField("BaseCalculo", ftFMTBcd);
  t.AddField("TipoIRRF", ftInteger);
  t.AddField("CodigoImposto", ftInteger);
  t.AddField("VariacaoImposto", ftInteger);
  t.AddField("Observ", ftString, 200);
  t.AddField("ChaveDebitoFed", ftInteger);
  t.AddField("FormaDebito", ftSmallint);
  t.AddField("RecnoCDSDebito", ftInteger);
  t.AddField("CodigoEstab", ftInteger);
  // The total's own number, for the IRRF rows summed into it.
  t.AddField("IdTotal", ftInteger);
  t.CreateDataSet();
  t.SetnLogChanges(false);

  cdsData = std::make_unique<TnClientDataSet>("cdsData");
  cdsData->AddField("DataPgtoInicial", ftDate);
  cdsData->AddField("DataPgtoFinal", ftDate);
  cdsData->CreateDataSet();
  cdsData->SetnLogChanges(false);
  cdsData->SetIndexFieldNames("DataPgtoInicial;DataPgtoFinal");
}

void TnMoxDPGerarDebitoIRRF::DataModuleDestroy() {
  curRelac.reset();
  curDebitoAcum.reset();
  TnMoxDPGerarDebitoFed::DataModuleDestroy();
}

std::string TnMoxDPGerarDebitoIRRF::ParamTexto(const char* alias) const {
  const TnpqParamItem* item = npqDovodOroza ? npqDovodOroza->ParamUnCheck(alias) : nullptr;
  return item ? Trim(item->GetAsString()) : std::string();
}

// --- payment periods and parameters --------------------------------------------------------

void TnMoxDPGerarDebitoIRRF::AntesGeracao() {
  TnMoxDPGerarDebitoFed::AntesGeracao();
  // One instance serves several runs (companies, periods, origin groups).
  cdsTotal->SetIndexFieldNames("");
  cdsTotal->EmptyDataSet();
  FLinhasTotal.clear();
  FVencimentos.clear();
  FTotalDoDebito.clear();
  FFiltrarData = StrToIntDef(ParamTexto("pFiltroData"), 0);
  const bool porCompet = FFiltrarData == 1;
  const std::string filtro =
      porCompet ? " and I.COMPET = :pDataInicial " : " and I.DATAPGTO between :pDataInicial and :pDataFinal ";
  const Variant valores =
      porCompet ? VarArrayOf({GetCodigoEmpresa(), Variant::FromDate(GetDataInicial())})
                : VarArrayOf({GetCodigoEmpresa(), Variant::FromDate(GetDataInicial()), Variant::FromDate(GetDataFinal())});
  cdsData->EmptyDataSet();
  auto datas = ExecutarSQL(
      " select distinct I.DATAPGTO from IRRFFOLHA I where I.CODIGOEMPRESA = :pCodigoEmpresa " + filtro, valores);
  for (datas->First(); !datas->Eof(); datas->Next()) {
    if (datas->Fields(0)->IsNull()) continue;
    const auto [inicio, fim] = PeriodoPagamentoIRRF(datas->Fields(0)->AsDateTime(), GetDataInicial());
    SetDataPgtoInicial(inicio);
    SetDataPgtoFinal(fim);
    if (!cdsData->FindKey({Variant::FromDate(inicio), Variant::FromDate(fim)})) {
      cdsData->Append();
      cdsData->FieldByName("DataPgtoInicial")->SetAsDateTime(inicio);
      cdsData->FieldByName("DataPgtoFinal")->SetAsDateTime(fim);
      cdsData->Post();
    }
  }

  FFormaGeracaoDarf = StrToIntDef(ParamTexto("pFormaGeracaoDarf"), 1);
  FTipoGeracao = StrToIntDef(ParamTexto("pGeraDarf"), 0);
  FIRRFGerado = ParamTexto("pIRRFGerado");
  const bool sim = FIRRFGerado.find('1') != std::string::npos;
  const bool nao = FIRRFGerado.find('0') != std::string::npos;
  FGerado = sim && !nao ? "Sim" : nao && !sim ? "Não" : "Todos";
  FOrigemIRRF = ParamTexto("pOrigemIRRF");
  FTipoIRRF = ParamTexto("pTipoIRRF");
  FCodigoFuncContr = FilterInterval("F.CodigoFuncContr", ParamTexto("pCodigoFuncContr"));
  FDarfAcumular = FTipoGeracao == 3 ? std::string() : ParamTexto("pDarfAcumular");
}

// --- totals into debits ----------------------------------------------------------------------

void TnMoxDPGerarDebitoIRRF::AbrirDebitoAcum() {
  curDebitoAcum.reset();
  const std::string base =
      " select CODIGOEMPRESA ,CODIGOESTAB ,CHAVEDEBITOFED ,CODIGOIMPOSTO ,DATALCTOCTR ,BASECALCULO ,VALORDEBITO"
      " ,CHAVEACUM ,CHAVEORIGEM ,cast(0 as smallint) ACUMULADO from DEBITOFEDERAL where CODIGOEMPRESA = :pCodigoEmpresa ";
  const std::string resto =
      " and FORMADEBITO = 1 and CHAVEACUM is null and DATALCTOCTR <= :pDataLctoCtr"
      " order by CODIGOEMPRESA ,CODIGOESTAB ,CODIGOIMPOSTO ,CHAVEDEBITOFED ";
  if (FFormaGeracaoDarf == 2)
    curDebitoAcum = ExecutarSQL(base + " and CHAVEORIGEM like 'MOX-IRRF(FUNC)%'" + resto,
                                VarArrayOf({GetCodigoEmpresa(), Variant::FromDate(GetDataInicial())}));
  else
    curDebitoAcum = ExecutarSQL(base + " and CHAVEORIGEM = :pChaveOrigem " + resto,
                                VarArrayOf({GetCodigoEmpresa(), GetChaveOrigemCtr(), Variant::FromDate(GetDataInicial())}));
  curDebitoAcum->SetIndexFieldNames("CODIGOEMPRESA;CODIGOESTAB;CODIGOIMPOSTO;CHAVEDEBITOFED");
}

void TnMoxDPGerarDebitoIRRF::GerarDebito() {
  TnMoxDPGerarDebitoFed::GerarDebito();
  FTotalDoDebito.clear();
  if (GetValorPagoDebito() == 0) {
    if (!cdsTotal->IsEmpty()) cdsTotal->First();
    AbrirDebitoAcum();
  }
  TnClientDataSet& t = *cdsTotal;
  const int quantidade = t.RecordCount();
  {
    FPagos.clear();
    auto pagos = ExecutarSQL(
        "select D.CODIGOESTAB, D.CODIGOIMPOSTO, D.VARIACAOIMPOSTO, D.DATALCTOCTR, D.CHAVEORIGEM,"
        " coalesce(D.VALORDEBITO, 0) VALOR, coalesce(D.BASECALCULO, 0) BASE from DEBITOFEDERAL D"
        " where D.CODIGOEMPRESA = :pCodigoEmpresa and D.SITUACAODEBITO <> 1 and D.CHAVEORIGEM like 'MOX-IRRF(%'",
        Variant(GetCodigoEmpresa()));
    for (pagos->First(); !pagos->Eof(); pagos->Next())
      FPagos.push_back({pagos->Fields(0)->AsInteger(), pagos->Fields(1)->AsInteger(), pagos->Fields(2)->AsInteger(),
                        DateOf(pagos->Fields(3)->AsDateTime()), pagos->Fields(4)->AsString(),
                        pagos->Fields(5)->AsFloat(), pagos->Fields(6)->AsFloat()});
    FPagosCarregados = true;
  }
  struct TFimPagos {
    bool& f;
    ~TFimPagos() { f = false; }
  } fimPagos{FPagosCarregados};
  int n = 0;
  for (t.First(); !t.Eof(); t.Next()) {
    ++n;
    const int empresa = t.FieldByName("CodigoEmpresa")->AsInteger();
    const int estab = t.FieldByName("CodigoEstab")->AsInteger();
    const int imposto = t.FieldByName("CodigoImposto")->AsInteger();
    const int variacao = t.FieldByName("VariacaoImposto")->AsInteger();
    const TDateTime inicio = DateOf(t.FieldByName("DataInicial")->AsDateTime());
    const TDateTime fim = DateOf(t.FieldByName("DataFinal")->AsDateTime());
    const double valor = t.FieldByName("Valor")->AsFloat();
    double soma = 0;
    // Debits this row gathers, to free them again when it does not reach the minimum.
    std::vector<TBookmark> marcados;
    TnClientDataSet* acum = curDebitoAcum.get();
    if (GetValorPagoDebito() == 0 && acum && !acum->IsEmpty()) {
      const std::string chave = GetChaveOrigemCtr();
      acum->SetRange({empresa, estab, imposto}, {empresa, estab, imposto});
      for (acum->First(); !acum->Eof(); acum->Next()) {
        const TDateTime lcto = DateOf(acum->FieldByName("DATALCTOCTR")->AsDateTime());
        // A debit already gathered by another row is not counted again.
        if (acum->FieldByName("ACUMULADO")->AsInteger() != 0) continue;
        if (acum->FieldByName("CHAVEORIGEM")->AsString() != chave || (lcto >= inicio && lcto <= fim)) continue;
        acum->Edit();
        acum->FieldByName("ACUMULADO")->SetAsInteger(1);
        acum->Post();
        marcados.push_back(acum->GetBookmark());
        soma += acum->FieldByName("VALORDEBITO")->AsFloat();
      }
      acum->CancelRange();
    }
    if (GetControlarPagoDebito()) {
      if (FFormaGeracaoDarf >= 6) SetCodigoEstab(estab);
      SetCodigoImposto(imposto);
      SetVariacaoImposto(variacao);
      cdsData->FindKey({Variant::FromDate(inicio), Variant::FromDate(fim)});
      CarregarPagoDebito();
    }
    if (FFormaGeracaoDarf == 2 && acum && n == quantidade) {
      for (acum->First(); !acum->Eof(); acum->Next()) {
        if (acum->FieldByName("ACUMULADO")->AsInteger() != 0) continue;
        acum->Edit();
        acum->FieldByName("ACUMULADO")->SetAsInteger(2);
        acum->Post();
        marcados.push_back(acum->GetBookmark());
        soma += acum->FieldByName("VALORDEBITO")->AsFloat();
      }
    }
    const std::string observ = t.FieldByName("Observ")->AsString();
    int forma;
    double total;
    if (soma > 0 && RoundValor(valor + soma, 2) >= FValorMinimoRecolhimento) {
      forma = 2;
      total = valor + soma;
    } else {
      // Still below the minimum with what it could gather: the row's own
      // debit stays open for a later period to gather.
      for (const TBookmark& b : marcados) {
        acum->GotoBookmark(b);
        acum->Edit();
        acum->FieldByName("ACUMULADO")->SetAsInteger(0);
        acum->Post();
      }
      forma = soma > 0 ? 1 : t.FieldByName("FormaDebito")->AsInteger();
      total = valor;
    }
    // A month that withheld nothing owes nothing: no debit of 0.00.
    if (RoundValor(total, 2) == 0) continue;
    InserirDebito(empresa, estab, imposto, variacao, inicio, fim, total, observ, forma,
                  t.FieldByName("BaseCalculo")->AsFloat(), 0, 0, {});
    // A temporary key ties the debit to its total until it is recorded.
    cdsDebito->Edit();
    cdsDebito->FieldByName("ChaveDebitoFed")->SetAsInteger(--FProximaChaveTemp);
    cdsDebito->Post();
    FTotalDoDebito[FProximaChaveTemp] = t.FieldByName("IdTotal")->AsInteger();
  }
}

void TnMoxDPGerarDebitoIRRF::CarregarPagoDebito() {
  // What the period already paid: its debits of the same origin that are no
  // longer open.
  const TDateTime inicio = cdsData->IsEmpty() ? GetDataInicial() : cdsData->FieldByName("DataPgtoInicial")->AsDateTime();
  const TDateTime fim = cdsData->IsEmpty() ? GetDataFinal() : cdsData->FieldByName("DataPgtoFinal")->AsDateTime();
  if (FPagosCarregados) {
    // The same answer from the debits read once for the run.
    FValorPagoDebito = 0;
    FBasePagoDebito = 0;
    const std::string chave = GetChaveOrigemCtr();
    double valor = 0, base = 0;
    for (const TPago& p : FPagos)
      if (p.Estab == GetCodigoEstab() && p.Imposto == GetCodigoImposto() && p.Variacao == GetVariacaoImposto() &&
          p.Lcto >= DateOf(inicio) && p.Lcto <= DateOf(fim) && p.Chave == chave) {
        valor += p.Valor;
        base += p.Base;
      }
    if (valor != 0) {
      FValorPagoDebito = valor;
      FBasePagoDebito = base;
    }
    return;
  }
  auto pago = ExecutarSQL(
      "select coalesce(sum(D.VALORDEBITO), 0) VALOR, coalesce(sum(D.BASECALCULO), 0) BASE from DEBITOFEDERAL D"
      " where D.CODIGOEMPRESA = :pCodigoEmpresa and D.CODIGOESTAB = :pCodigoEstab"
      " and D.DATALCTOCTR between :pDataInicial and :pDataFinal and D.CHAVEORIGEM = :pChaveOrigem"
      " and D.CODIGOIMPOSTO = :pCodigoImposto and D.VARIACAOIMPOSTO = :pVariacaoImposto and D.SITUACAODEBITO <> 1",
      VarArrayOf({GetCodigoEmpresa(), GetCodigoEstab(), Variant::FromDate(inicio), Variant::FromDate(fim),
                  GetChaveOrigemCtr(), GetCodigoImposto(), GetVariacaoImposto()}));
  FValorPagoDebito = 0;
  FBasePagoDebito = 0;
  if (!pago->IsEmpty() && pago->Fields(0)->AsFloat() != 0) {
    FValorPagoDebito = pago->Fields(0)->AsFloat();
    FBasePagoDebito = pago->Fields(1)->AsFloat();
  }
}

// --- recording ----------------------------------------------------------------------------

void TnMoxDPGerarDebitoIRRF::GravarDebito() {
  TnMoxDPGerarDebitoFed::GravarDebito();
  TnClientDataSet& d = *cdsDebito;
  if (d.IsEmpty()) return;
  std::map<int, int> proxima;  // next key by company
  std::vector<std::vector<Variant>> linhas, relacoes, limpar;
  auto nulo = [](int v) { return v > 0 ? Variant(v) : Variant::Null(); };
  const int usuario = nDMConexao() ? nDMConexao()->CodigoUsuario() : 0;
  for (d.First(); !d.Eof(); d.Next()) {
    const int empresa = d.FieldByName("CodigoEmpresa")->AsInteger();
    auto it = proxima.find(empresa);
    if (it == proxima.end()) {
      auto mx = ExecutarSQL("select coalesce(max(CHAVEDEBITOFED), 0) from DEBITOFEDERAL where CODIGOEMPRESA = :e",
                            Variant(empresa));
      it = proxima.emplace(empresa, mx->Fields(0)->AsInteger() + 1).first;
    }
    const int chave = it->second++;
    const int temp = d.FieldByName("ChaveDebitoFed")->AsInteger();
    const int estab = d.FieldByName("CodigoEstab")->AsInteger();
    const int imposto = d.FieldByName("CodigoImposto")->AsInteger();
    const int variacao = d.FieldByName("VariacaoImposto")->AsInteger();
    const TDateTime lcto = DateOf(d.FieldByName("DataLctoCtr")->AsDateTime());
    const auto v = FVencimentos.find({empresa, estab, imposto, variacao, lcto});
    const Variant vencimento =
        v == FVencimentos.end() || v->second == 0 ? Variant::Null() : Variant::FromDate(v->second);
    linhas.push_back({nulo(empresa), chave, nulo(estab), imposto, variacao, 1, Variant::FromDate(lcto),
                      Variant::FromDate(DateOf(d.FieldByName("DataFinal")->AsDateTime())),
                      d.FieldByName("ValorReal")->AsFloat(), d.FieldByName("ValorDebito")->AsFloat(),
                      d.FieldByName("BaseCalculo")->AsFloat(), 0.0, vencimento, d.FieldByName("ObservDebito")->AsString(),
                      d.FieldByName("FormaDebito")->AsInteger(),
                      1, d.FieldByName("ChaveOrigem")->AsString(), usuario,
                      Variant::FromDate(d.FieldByName("DataHoraDebito")->AsDateTime()), 1});
    const auto tot = FTotalDoDebito.find(temp);
    if (tot != FTotalDoDebito.end())
      for (const auto& [contrato, origem, seq] : FLinhasTotal[tot->second]) {
        limpar.push_back({empresa, contrato, origem, seq});
        relacoes.push_back({empresa, contrato, origem, seq, chave});
      }
    d.Edit();
    d.FieldByName("ChaveDebitoFed")->SetAsInteger(chave);
    d.Post();
  }
  ExecutarSQLLote(
      "insert into DEBITOFEDERAL (CODIGOEMPRESA, CHAVEDEBITOFED, CODIGOESTAB, CODIGOIMPOSTO, VARIACAOIMPOSTO,"
      " FORMAPAGAMENTO, DATALCTOCTR, DATAFINAL, VALORREAL, VALORDEBITO, BASECALCULO, VALORINDEVIDO, DATAVENCIMENTO,"
      " OBSERVDEBITO, FORMADEBITO, SITUACAODEBITO, CHAVEORIGEM, CODIGOUSUARIO, DATAHORADEBITO, ORIGEMDADO) values"
      " (:p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8, :p9, :p10, :p11, :p12, :p13, :p14, :p15, :p16, :p17, :p18, :p19,"
      " :p20)",
      linhas);
  if (!limpar.empty()) {
    ExecutarSQLLote(
        "delete from IRRFFOLHADEBITO where CODIGOEMPRESA = :e and CODIGOFUNCCONTR = :c and ORIGEMIRRF = :o and SEQ = :s",
        limpar);
    ExecutarSQLLote(
        "insert into IRRFFOLHADEBITO (CODIGOEMPRESA, CODIGOFUNCCONTR, ORIGEMIRRF, SEQ, CHAVEDEBITOFED)"
        " values (:e, :c, :o, :s, :k)",
        relacoes);
  }
}

void TnMoxDPGerarDebitoIRRF::GravarOutros() {
  TnMoxDPGerarDebitoFed::GravarOutros();
  TnClientDataSet& d = *cdsDebito;
  const int quantidade = d.RecordCount();
  int n = 0;
  for (d.First(); !d.Eof(); d.Next()) {
    ++n;
    if (d.FieldByName("FormaDebito")->AsInteger() != 2) continue;
    const int empresa = d.FieldByName("CodigoEmpresa")->AsInteger();
    const std::string chave = std::to_string(empresa) + "|" + d.FieldByName("ChaveDebitoFed")->AsString();
    ExecutarSQLDireto(
        " update " + GetTabelaDebito() +
            " set CHAVEACUM = :pChaveAcum where FORMADEBITO = 1 and CHAVEACUM is null and DATALCTOCTR <= :pDataLctoCtr"
            " and CHAVEORIGEM = :pChaveOrigem and CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB = :pCodigoEstab"
            " and CODIGOIMPOSTO = :pCodigoImposto ",
        VarArrayOf({chave, Variant::FromDate(DateOf(d.FieldByName("DataLctoCtr")->AsDateTime())),
                    d.FieldByName("ChaveOrigem")->AsString(), empresa, d.FieldByName("CodigoEstab")->AsInteger(),
                    d.FieldByName("CodigoImposto")->AsInteger()}));
    if (FFormaGeracaoDarf == 2 && curDebitoAcum && n == quantidade)
      for (curDebitoAcum->First(); !curDebitoAcum->Eof(); curDebitoAcum->Next())
        if (curDebitoAcum->FieldByName("ACUMULADO")->AsInteger() == 2)
          ExecutarSQLDireto(
              " update DEBITOFEDERAL set CHAVEACUM = :pChaveAcum where CODIGOEMPRESA = :pCodigoEmpresa"
              " and CHAVEDEBITOFED = :pChaveDebito ",
              VarArrayOf({chave, empresa, curDebitoAcum->FieldByName("CHAVEDEBITOFED")->AsInteger()}));
  }
}

void TnMoxDPGerarDebitoIRRF::ExcluirDebito() {
  const int empresa = GetCodigoEmpresa();
  const std::string origem = GetChaveOrigemCtr() + "%";
  // The payment periods of the IRRF rows, and the run's own range: a debit
  // of the range whose payments moved to another month or are gone goes
  // too, as a run on the data as it is now would not write it.
  std::vector<std::pair<TDateTime, TDateTime>> periodos;
  for (cdsData->First(); !cdsData->Eof(); cdsData->Next())
    periodos.emplace_back(DateOf(cdsData->FieldByName("DataPgtoInicial")->AsDateTime()),
                          DateOf(cdsData->FieldByName("DataPgtoFinal")->AsDateTime()));
  const TDateTime inicioRodada = DateOf(GetDataInicial()), fimRodada = DateOf(GetDataFinal());
  bool coberta = false;
  for (const auto& [i, f] : periodos) coberta = coberta || (i <= inicioRodada && f >= fimRodada);
  if (!coberta && inicioRodada > 0 && fimRodada >= inicioRodada)
    periodos.emplace_back(inicioRodada, fimRodada);
  for (const auto& [inicio, fim] : periodos) {
    auto debitos = ExecutarSQL(
        " select D.CODIGOEMPRESA ,D.CHAVEDEBITOFED ,D.CHAVEACUM ,D.CODIGOIMPOSTO ,D.VARIACAOIMPOSTO ,D.VALORINDEVIDO"
        " ,D.CODIGOESTAB from DEBITOFEDERAL D where D.SITUACAODEBITO = 1 and D.CODIGOEMPRESA = :pCodigoEmpresa"
        " and D.DATALCTOCTR between :pDataInicial and :pDataFinal and D.CHAVEORIGEM like :pChaveOrigem ",
        VarArrayOf({empresa, Variant::FromDate(inicio), Variant::FromDate(fim), origem}));
    std::vector<std::vector<Variant>> chaves;
    for (debitos->First(); !debitos->Eof(); debitos->Next()) {
      const Variant estab = debitos->FieldByName("CODIGOESTAB")->AsVariant();
      const int chave = debitos->FieldByName("CHAVEDEBITOFED")->AsInteger();
      if (debitos->FieldByName("CHAVEACUM")->IsNull()) {
        ExecutarSQLDireto(
            " update DEBITOFEDERAL set CHAVEACUM = null where CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB = :pCodigoEstab"
            " and CHAVEACUM = :pChaveAcum and DATALCTOCTR < :pDataLctoCtr ",
            VarArrayOf({empresa, estab, std::to_string(empresa) + "|" + std::to_string(chave), Variant::FromDate(inicio)}));
        if (debitos->FieldByName("VALORINDEVIDO")->AsFloat() > 0)
          ExecutarSQLDireto(
              " update CREDITOINDEVFEDERAL set CHAVEDEBITOFED = null where CODIGOEMPRESA = :pCodigoEmpresa"
              " and CODIGOESTAB = :pCodigoEstab and DATALCTOCTR = :pDataLctoCtr and CODIGOIMPOSTO = :pCodigoImposto"
              " and VARIACAOIMPOSTO = :pVariacaoImposto ",
              VarArrayOf({empresa, estab, Variant::FromDate(DateOf(IncMonth(GetDataPgtoInicial(), -1))),
                          debitos->FieldByName("CODIGOIMPOSTO")->AsVariant(),
                          debitos->FieldByName("VARIACAOIMPOSTO")->AsVariant()}));
      }
      chaves.push_back({empresa, chave});
    }
    for (const auto& c : chaves) {
      std::int64_t n = 0;
      try {
        n = ExecutarSQLDireto("delete from DEBITOFEDERAL where CODIGOEMPRESA = :e and CHAVEDEBITOFED = :k",
                              VarArrayOf({c[0], c[1]}));
      } catch (const std::exception& e) {
        throw Exception("Não foi possível excluir o débito " + c[1].AsString() + " de DEBITOFEDERAL: " + e.what());
      }
      if (n != 1)
        throw Exception("Não foi possível excluir o débito " + c[1].AsString() +
                        " de DEBITOFEDERAL: o registro foi alterado ou excluído por outro usuário.");
    }
  }
}
