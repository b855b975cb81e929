#include "staffdesk/vacation/nMoxDPFeriasMultiplosPagamentos.h"

#include <cmath>
#include <set>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Painel.h"
#include "platform/ui/TipoMensagem.h"
#include "staffdesk/reduction-agreements/agreements/nMoxSQLFeriasMultiplosPagamentos.h"
#include "staffdesk/vacation/ObservadorCalculoFerias.h"
#include "staffdesk/vacation/RegrasMultiplosPagamentos.h"
#include "wagecore/calculation-input/OrdenarEventos.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace staffdesk {

namespace {

using Sql = TnSQLFeriasMultiplosPagamentos;

// Events of these structures get a zero posting on the adjusted main receipt.
const char* const kEstruturasZeradasRecibo[] = {"03.01.16.01", "97.02.02", "98.03.02", "97.09.04", "97.09.05",
                                                "97.09.06",    "97.09.10", "97.09.11", "97.09.12"};
// Events of these structures are not split into the instalments.
const char* const kEstruturasNaoParceladas[] = {"03.01.16.01", "97.02.02", "98.03.02", "97.07.03", "01.01.18.20"};
// Events of these structures get a zero posting in every instalment.
const char* const kEstruturasZeradasParcela[] = {"97.09.04", "97.09.05", "97.09.06", "97.09.10",
                                                 "97.09.11", "97.09.12", "98.02.03"};
constexpr const char* kEstrutDiferenca = "98.02.03";
constexpr const char* kEstrutDiferencaParcela = "98.02.12";

template <std::size_t N>
bool Em(const std::string& s, const char* const (&lista)[N]) {
  for (const char* x : lista)
    if (s == x) return true;
  return false;
}

std::string Lit(const pl::Variant& v, int tipo = 0) { return pl::ValorParaSQL(v, tipo); }
std::string LitData(pl::TDateTime d) { return pl::DataParaSQL(d); }

int Int(pl::TnClientDataSet& ds, const char* campo) {
  pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : f->AsInteger();
}
pl::TDateTime Dt(pl::TnClientDataSet& ds, const char* campo) {
  pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : f->AsDateTime();
}

// The recalculation of one receipt of the vacation (type 50), paid on
// `pgto` (0: the receipt's own payment is left to the calculation).
std::string CalcularRecibo(pl::TnClientDataSet& r, pl::TDateTime pgto) {
  TCalculoFolha c;
  const pl::TDateTime inicio = Dt(r, "DATAINICIALFERIAS");
  c.CodigoTipoCalc = static_cast<TnTipoCalculoFolha>(50);
  c.Recalcular = true;
  c.Compet = pl::StartOfTheMonth(inicio);
  c.DataInicial = inicio;
  c.DataFinal = Dt(r, "DATAFINALFERIAS");
  c.DataPgto = pgto;
  c.Empresas = pl::IntToStr(Int(r, "CODIGOEMPRESA"));
  c.Funcs = pl::IntToStr(Int(r, "CODIGOFUNCCONTR"));
  c.PossuiComplAdto = false;
  c.DataPgtoDiret = pgto;
  c.MultiCalculo = true;
  c.SeqReciboFerias = Int(r, "SEQRECIBOFERIAS");
  ExecutarCalculoFerias(c, tiNenhum);
  return c.MensagemTempo;
}

}  // namespace

const pl::ParamItemDef TnMoxDPFeriasMultiplosPagamentos::Form[] = {
    {.Alias = "pInicioFeriasDE", .Caption = "Data Inicial Gozo de:", .Dicionario = "DICDATA",
     .Hint = "Início Férias DE", .Requerid = true},
    {.Alias = "pInicioFeriasATE", .Caption = "Data Inicial Gozo até:", .Dicionario = "DICDATA",
     .Hint = "Início Férias ATE", .Requerid = true},
    {.Alias = "pDataPgto", .Caption = "Data Pagamento", .Hint = "Data do Pagamento"},
    {.Alias = "pAjutaReciboOriginalFerias",
     .Caption = "Ajustar Evento Recibo Original de Férias",
     .Dicionario = "DICSIMNAO",
     .Hint = "Altera o Recibo Original Já calculado, excluíndo Eventos de Troco, Pensão,IRRF, Incluíndo Evento de "
             "Zeramento do Valor Líquido",
     .Requerid = true,
     .Value = "0"},
    {.Alias = "pCodigoGrupoProc", .Caption = "Grupo Processamento", .Dicionario = "CodigoGrupoProc",
     .Consult = "nmoxDCGrupoProcessam", .Hint = "Código do Grupo de Processamento"},
    {.Alias = "pCodigoEmpresa", .Caption = "Empresas", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Hint = "Códigos das Empresas"},
    {.Alias = "pCodigoEstab", .Caption = "Filiais", .Dicionario = "CodigoEstab", .ConsultMultSelect = true,
     .Hint = "Códigos das Filiais"},
    {.Alias = "pClassifOrgan", .Caption = "Organogramas", .Dicionario = "ClassifOrgan", .ConsultMultSelect = true,
     .Hint = "Classificações dos Organogramas"},
    {.Alias = "pCodigoFuncContr", .Caption = "Contratos", .Dicionario = "CodigoFuncContr",
     .ConsultMultSelect = true, .Hint = "Código do Contrato dos Funcionários"},
    {.Alias = "pCodigoSind", .Caption = "Sindicatos", .Dicionario = "CodigoSind", .ConsultMultSelect = true,
     .Hint = "Códigos dos Sindicatos"},
    {.Alias = "pTipoContrato", .Caption = "Tipos Contratos", .Dicionario = "TIPOCONTRATO_CODIGOTIPOCONTR",
     .Hint = "Códigos dos Tipos de Contratos dos Funcionários", .Tipo = pl::TnTipoValor::Inteiro},
};

TnMoxDPFeriasMultiplosPagamentos::TnMoxDPFeriasMultiplosPagamentos() {
  FCursorDataPgto.AddField("Data", pl::ftDate);
  FCursorDataPgto.AddField("Percentual", pl::ftFloat);
  FCursorDataPgto.CreateDataSet();
}

TnMoxDPFeriasMultiplosPagamentos::~TnMoxDPFeriasMultiplosPagamentos() = default;

void TnMoxDPFeriasMultiplosPagamentos::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                        const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "02 Funcionários\\050 Férias";
  a.SetCaption("Cálculo Múltiplos Pagamentos");
  a.MenuIndex = 110;
}

std::span<const pl::ParamItemDef> TnMoxDPFeriasMultiplosPagamentos::FormParams() const { return Form; }

void TnMoxDPFeriasMultiplosPagamentos::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  SetNaoCriarTrans(true);
  pl::TnDMConexao* con = pl::nDMConexao();
  FBlock = std::make_unique<pl::TAutoExecBlockCommand>(con, con ? con->PegarTipoCon() : pl::TTipoCon::FireBird);
  FAviso = std::make_unique<pl::TnAviso>();
}

void TnMoxDPFeriasMultiplosPagamentos::DataModuleDestroy() {
  pl::TnDMDovodOroza::DataModuleDestroy();
  FBlock.reset();
  FAviso.reset();
  FCursorEventosFerias.reset();
  FCursorRecibosOriginais.reset();
}

void TnMoxDPFeriasMultiplosPagamentos::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  pl::TnGradeTela& g = npqDovodOroza->AddGradeItem("pDataPgto", &FCursorDataPgto);
  g.Caption = "Data Pagamento";
  g.PermiteIncluir = true;
  g.PermiteExcluir = true;
}

bool TnMoxDPFeriasMultiplosPagamentos::PercentuaisSomam100(const std::vector<double>& percentuais) {
  long long soma = 0;
  for (double p : percentuais) soma += std::llround(p * 10000.0);
  return soma == 1000000;
}

std::vector<TnMoxDPFeriasMultiplosPagamentos::TnPagamento> TnMoxDPFeriasMultiplosPagamentos::Pagamentos() {
  std::vector<TnPagamento> r;
  FCursorDataPgto.SetIndexFieldNames("Data");
  for (FCursorDataPgto.First(); !FCursorDataPgto.Eof(); FCursorDataPgto.Next())
    r.push_back({Dt(FCursorDataPgto, "Data"), FCursorDataPgto.FieldByName("Percentual")->IsNull()
                                                  ? 0
                                                  : FCursorDataPgto.FieldByName("Percentual")->AsFloat()});
  return r;
}

void TnMoxDPFeriasMultiplosPagamentos::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  std::vector<double> percentuais;
  for (const TnPagamento& p : Pagamentos()) {
    if (p.Data <= 0) throw pl::EnParam(Item("pDataPgto"), "Data do Pagamento não pode ser vazia!");
    // Each instalment pays a part: a negative one (with another above 100 %)
    // would still sum to 100 %.
    if (p.Percentual <= 0)
      throw pl::EnParam(Item("pDataPgto"), "Percentual do pagamento de " + pl::FormatDateTime("dd/mm/yyyy", p.Data) +
                                               " inválido (" + pl::FormatFloat("#,##0.00", p.Percentual) +
                                               "%): informe um percentual maior que zero.");
    percentuais.push_back(p.Percentual);
  }
  if (!PercentuaisSomam100(percentuais)) throw pl::EnParam(Item("pDataPgto"), "Percentual diferente de 100%!");
}

void TnMoxDPFeriasMultiplosPagamentos::CarregarParametros() {
  auto data = [this](const char* alias) {
    const std::string t = pl::Trim(Param(alias));
    return t.empty() ? pl::TDateTime(0) : pl::StrToDate(t);
  };
  FParametros.InicioFeriasDE = data("pInicioFeriasDE");
  FParametros.InicioFeriasATE = data("pInicioFeriasATE");
  FParametros.CodigoGrupoProc = pl::Trim(Param("pCodigoGrupoProc"));
  FParametros.CodigoEmpresa = pl::Trim(Param("pCodigoEmpresa"));
  FParametros.Filial = pl::Trim(Param("pCodigoEstab"));
  FParametros.Organograma = pl::Trim(Param("pClassifOrgan"));
  FParametros.CodigoFuncContr = pl::Trim(Param("pCodigoFuncContr"));
  FParametros.Sindicato = pl::Trim(Param("pCodigoSind"));
  FParametros.TipoContrato = pl::StrToIntDef(pl::Trim(Param("pTipoContrato")), 0);
  FParametros.AjutaReciboOriginalFerias = pl::Trim(Param("pAjutaReciboOriginalFerias")) == "1";
}

// The companies of the processing group when one is chosen, else the
// company list: no receipt of a company outside the group is split.
std::string TnMoxDPFeriasMultiplosPagamentos::Empresas() const {
  return pl::EmpresasGrupoCalculo(pl::StrToIntDef(FParametros.CodigoGrupoProc, 0), FParametros.CodigoEmpresa, true,
                                  pl::TnGrupoEmpresas::Substituir);
}

std::string TnMoxDPFeriasMultiplosPagamentos::MontarFiltroRecibos() const {
  const TParametros& p = FParametros;
  std::string f = pl::FilterInterval("RF.CODIGOEMPRESA", Empresas()) + pl::FilterInterval("ES.CODIGOESTAB", p.Filial) +
                  pl::FilterInterval("FC.CODIGOFUNCCONTR", p.CodigoFuncContr) +
                  pl::FilterInterval("O.CLASSIFORGAN", p.Organograma, pl::tiString) +
                  pl::FilterInterval("FSI.CODIGOSIND", p.Sindicato);
  if (p.TipoContrato > 0) f += " AND FC.CODIGOTIPOCONTR = " + pl::InteiroParaSQL(p.TipoContrato);
  return f;
}

std::string TnMoxDPFeriasMultiplosPagamentos::MontarFiltroEventos() const {
  return pl::FilterInterval("RF.CODIGOEMPRESA", Empresas()) +
         pl::FilterInterval("FE.CODIGOFUNCCONTR", FParametros.CodigoFuncContr) + " and FE.CodigoEvento < 5000";
}

void TnMoxDPFeriasMultiplosPagamentos::Executar() {
  pl::TnDMDovodOroza::Executar();
  FAviso->LimparTodosOsAvisos();
  try {
    CarregarParametros();
    AbrirCursorMultiplosRecibos();
    VerificarAdiantamentos();
    AjustarRecibosOriginais();
    GerarRecibosParcelados();
    CalcularRecibosParcelados();
    AtualizarTelas();
  } catch (...) {
    FAviso->Listar(GetMsgTreeLista());
    FCursorMultiplosRecibos.reset();
    throw;
  }
  FAviso->Listar(GetMsgTreeLista());
  FCursorMultiplosRecibos.reset();
}

void TnMoxDPFeriasMultiplosPagamentos::AbrirCursorMultiplosRecibos() {
  const std::string inicio = "CAST(" + LitData(FParametros.InicioFeriasDE) + " AS DATE)";
  FCursorMultiplosRecibos = pl::ExecutarSQL(
      "SELECT RF.CODIGOEMPRESA, RF.CODIGOFUNCCONTR, RF.DATAINICIALFERIAS FROM RECIBOFERIAS RF"
      " WHERE RF.SEQRECIBOFERIAS = 1 AND EXTRACT(MONTH FROM RF.DATAINICIALFERIAS) = EXTRACT(MONTH FROM " +
      inicio + ") AND EXTRACT(YEAR FROM RF.DATAINICIALFERIAS) = EXTRACT(YEAR FROM " + inicio + ")" +
      pl::FilterInterval("RF.CODIGOEMPRESA", Empresas()) +
      pl::FilterInterval("RF.CODIGOFUNCCONTR", FParametros.CodigoFuncContr) + " ORDER BY 1, 2");
  FMesmaCompetencia.clear();
  for (FCursorMultiplosRecibos->First(); !FCursorMultiplosRecibos->Eof(); FCursorMultiplosRecibos->Next())
    ++FMesmaCompetencia[{Int(*FCursorMultiplosRecibos, "CODIGOEMPRESA"),
                         Int(*FCursorMultiplosRecibos, "CODIGOFUNCCONTR")}];
}

// Every row of the cursor shares the month, so two rows of the pair pass.
bool TnMoxDPFeriasMultiplosPagamentos::PossuiMultiplosRecibosMesmaCompetencia(int empresa, int contrato) const {
  auto it = FMesmaCompetencia.find({empresa, contrato});
  return it != FMesmaCompetencia.end() && it->second >= 2;
}

void TnMoxDPFeriasMultiplosPagamentos::VerificarAdiantamentos() {
  FCursorAdtFerias = pl::ExecutarSQL(
      pl::Format(Sql::BuscarSQLAdtoFerias(),
                 {pl::FilterInterval("CODIGOEMPRESA", Empresas()) +
                  pl::FilterInterval("CODIGOFUNCCONTR", FParametros.CodigoFuncContr)}),
      pl::VarArrayOf({pl::Variant::FromDate(FParametros.InicioFeriasDE),
                      pl::Variant::FromDate(FParametros.InicioFeriasATE)}));
  for (FCursorAdtFerias->First(); !FCursorAdtFerias->Eof(); FCursorAdtFerias->Next())
    FAviso->AddInconsistencia(
        "Funcionário com Adiantamento vinculado ao período aquisitivo selecionado.Necessário excluir o "
        "adiantamento.",
        Int(*FCursorAdtFerias, "CODIGOEMPRESA"), Int(*FCursorAdtFerias, "CODIGOFUNCCONTR"));
  FCursorAdtFerias.reset();
}

void TnMoxDPFeriasMultiplosPagamentos::AbrirCursoresRecibos() {
  FCursorRecibosOriginais = pl::ExecutarSQL(
      pl::Format(Sql::BuscarSQLRecibosPrincipais(), {MontarFiltroRecibos()}),
      pl::VarArrayOf({pl::Variant::FromDate(FParametros.InicioFeriasDE),
                      pl::Variant::FromDate(FParametros.InicioFeriasATE)}));
  FCursorEventosFerias = pl::ExecutarSQL(pl::Format(Sql::BuscarSQLEventosFerias(), {MontarFiltroEventos()}));
  FCursorEventosFerias->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;DATAINICIALFERIAS;CODIGOEVENTO");
}

bool TnMoxDPFeriasMultiplosPagamentos::EhProfessor() const {
  return Int(*FCursorRecibosOriginais, "FORMACALCULO") == 2;
}

// The literal of a column of the current main receipt.
std::string TnMoxDPFeriasMultiplosPagamentos::Chave(const char* campo) const {
  pl::TField* f = FCursorRecibosOriginais->FieldByName(campo);
  if (f->IsNull()) return "NULL";
  if (pl::SameText(campo, "DATAINICIAL") || pl::SameText(campo, "DATAINICIALFERIAS")) return LitData(f->AsDateTime());
  return pl::InteiroParaSQL(f->AsInteger());
}

// Every company of the main receipts and every payment month: the months
// of the vacations and of the instalments must all accept changes.
void TnMoxDPFeriasMultiplosPagamentos::ValidarPeriodosESocial() {
  std::set<int> empresas;
  pl::TnClientDataSet& r = *FCursorRecibosOriginais;
  for (r.First(); !r.Eof(); r.Next()) {
    const int empresa = Int(r, "CODIGOEMPRESA");
    empresas.insert(empresa);
    pl::ValidarPeriodoApuracaoeSocial(empresa, pl::StartOfTheMonth(Dt(r, "DATAINICIALFERIAS")), 1, false, 0, 0, "");
  }
  for (const TnPagamento& p : Pagamentos())
    for (int empresa : empresas)
      pl::ValidarPeriodoApuracaoeSocial(empresa, pl::StartOfTheMonth(p.Data), 1, false, 0, 0, "");
}

void TnMoxDPFeriasMultiplosPagamentos::AjustarRecibosOriginais() {
  FBlock->LimparCommands();
  try {
    AbrirCursoresRecibos();
    ValidarPeriodosESocial();
    pl::TnClientDataSet& r = *FCursorRecibosOriginais;
    for (r.First(); !r.Eof(); r.Next())
      if (EhProfessor())
        FAviso->AddInconsistencia("Funcionário com o tipo de contrato \"Professor\", não será realizado Parcelamento",
                                  Int(r, "CODIGOEMPRESA"), Int(r, "CODIGOFUNCCONTR"));
    {
      pl::TnModoSaver conversao(pl::TnModo::PodeOnSQLConverte, false);
      pl::TnDMConexao* con = pl::nDMConexao();
      try {
        pl::TTransacao t(con);
        ExcluirParcelasAnteriores();
        LimparDataPgtoReciboOriginal();
        if (FParametros.AjutaReciboOriginalFerias) ZerarEventosReciboOriginal();
        FBlock->ExecuteBlock();
        t.Commit();
      } catch (const std::exception& e) {
        FBlock->LimparCommands();
        throw pl::Exception(std::string("Ocorreu um erro no momento de ajustar o recibo original. Erro : ") +
                            e.what());
      }
    }
    if (FParametros.AjutaReciboOriginalFerias) RecalcularRecibosOriginais();
  } catch (...) {
    FCursorEventosFerias.reset();
    FCursorRecibosOriginais.reset();
    throw;
  }
  FCursorEventosFerias.reset();
  FCursorRecibosOriginais.reset();
}

void TnMoxDPFeriasMultiplosPagamentos::ExcluirParcelasAnteriores() {
  pl::TnClientDataSet& r = *FCursorRecibosOriginais;
  for (r.First(); !r.Eof(); r.Next()) {
    const std::vector<pl::Variant> chave = {Chave("CODIGOEMPRESA"), Chave("CODIGOFUNCCONTR"), Chave("DATAINICIAL"),
                                            Chave("DATAINICIALFERIAS")};
    // The movements and results of the earlier instalments go with their
    // receipts: left behind they would reach a later instalment of the
    // same sequence.
    for (const std::string& sql : Sql::SQLDeleteResultadosParcelados()) FBlock->AddCommand(pl::Format(sql, chave));
    for (const std::string& sql : {Sql::SQLDeleteReciboVale(), Sql::SQLDeleteIRRFFolha(), Sql::SQLDeleteDebitoFolha(),
                                   Sql::SQLDeleteReciboFeriasPagamentosParcelados()})
      FBlock->AddCommand(pl::Format(sql, chave));
  }
}

void TnMoxDPFeriasMultiplosPagamentos::LimparDataPgtoReciboOriginal() {
  pl::TnClientDataSet& r = *FCursorRecibosOriginais;
  for (r.First(); !r.Eof(); r.Next())
    if (Int(r, "FORMACALCULO") == 1 &&
        !PossuiMultiplosRecibosMesmaCompetencia(Int(r, "CODIGOEMPRESA"), Int(r, "CODIGOFUNCCONTR")))
      FBlock->AddCommand(pl::Format(Sql::SQLAlterarDataPgtoNULLReciboFerias(),
                                    {Chave("CODIGOEMPRESA"), Chave("CODIGOFUNCCONTR"), Chave("DATAINICIAL"),
                                     Chave("DATAINICIALFERIAS")}));
}

void TnMoxDPFeriasMultiplosPagamentos::Postar(int seqRecibo, int seq, int evento, double referencia, double valor,
                                              const pl::Variant& origem) {
  FBlock->AddCommand(pl::Format(
      Sql::SQLInsertFeriasMovim(),
      {Chave("CODIGOEMPRESA"), Chave("CODIGOFUNCCONTR"), Chave("DATAINICIAL"), Chave("DATAINICIALFERIAS"),
       pl::InteiroParaSQL(seq), pl::InteiroParaSQL(seqRecibo), pl::InteiroParaSQL(evento),
       Lit(referencia, pl::kTipoCampoReal), Lit(valor, pl::kTipoCampoReal),
       origem.IsNull() || origem.IsClear() ? std::string("NULL") : Lit(origem, pl::kTipoCampoInteiro)}));
}

void TnMoxDPFeriasMultiplosPagamentos::ZerarEventosReciboOriginal() {
  pl::TnClientDataSet& r = *FCursorRecibosOriginais;
  pl::TnClientDataSet& ev = *FCursorEventosFerias;
  for (r.First(); !r.Eof(); r.Next()) {
    if (EhProfessor()) continue;
    const int empresa = Int(r, "CODIGOEMPRESA");
    const int contrato = Int(r, "CODIGOFUNCCONTR");
    if (PossuiMultiplosRecibosMesmaCompetencia(empresa, contrato)) {
      // The title goes with every such receipt; the list keeps one group of them.
      FAviso->AddTituloMensagem(
          "ADVERTÊNCIA: Funcionário(s) possui(em) mais de um recibo de férias calculado com início de gozo na "
          "mesma compêtencia, desta forma não será realizado o cálculo do parcelamento.",
          pl::ntMsgIncosistencia);
      FAviso->Add(pl::ntMsgIncosistencia, "", empresa, 0, contrato);
      continue;
    }
    const std::string condicao = "CODIGOEMPRESA = " + Chave("CODIGOEMPRESA") + " and CODIGOFUNCCONTR = " +
                                 Chave("CODIGOFUNCCONTR") + " and DATAINICIAL = " + Chave("DATAINICIAL") +
                                 " and DATAINICIALFERIAS = " + Chave("DATAINICIALFERIAS") +
                                 " and SEQRECIBOFERIAS = " + Chave("SEQRECIBOFERIAS");
    int seq = static_cast<int>(pl::nDMSQLDataSet().PegarProximoCodigo("FeriasMovim", "SEQ", condicao));
    const std::vector<pl::Variant> chave = {empresa, contrato, pl::Variant::FromDate(Dt(r, "DATAINICIAL")),
                                            pl::Variant::FromDate(Dt(r, "DATAINICIALFERIAS"))};
    ev.SetRange(chave, chave);
    for (ev.First(); !ev.Eof(); ev.Next())
      if (Em(pl::Trim(ev.FieldByName("CODIGOESTRUT")->AsString()), kEstruturasZeradasRecibo))
        Postar(1, seq++, Int(ev, "CODIGOEVENTO"), 0, 0, ev.FieldByName("ORIGEMDADO")->AsVariant());
    ev.CancelRange();
  }
}

int TnMoxDPFeriasMultiplosPagamentos::VerificarCalculoNormalNaCompetencia(int empresa, int contrato, int seq,
                                                                         pl::TDateTime inicio, pl::TDateTime fim,
                                                                         pl::TDateTime pgto, pl::TDateTime& compet) {
  auto periodo = pl::ExecutarSQL(
      Sql::BuscaPeriodoCalculoEmpregadoNaCompet(),
      pl::VarArrayOf({empresa, pl::Variant::FromDate(inicio), pl::Variant::FromDate(fim),
                      pl::Variant::FromDate(inicio), pl::Variant::FromDate(fim), seq,
                      pgto > 0 ? pl::Variant::FromDate(pgto) : pl::Variant::Null(), contrato}));
  periodo->First();
  if (periodo->Eof() || periodo->FieldByName("COMPET")->IsNull() || periodo->FieldByName("COMPET")->AsDateTime() == 0)
    return 0;
  compet = periodo->FieldByName("COMPET")->AsDateTime();
  FcurPeriodoCalculoAnt = pl::ExecutarSQL(Sql::BuscaPeriodoCalcNormalNaCompet(), pl::VarArrayOf({empresa}));
  FcurPeriodoCalculoAnt->First();
  if (FcurPeriodoCalculoAnt->Eof() || Dt(*FcurPeriodoCalculoAnt, "COMPET") != compet) return 2;
  return TemProtocoloOuReciboBaixado(empresa, contrato, inicio, compet) ? 3 : 1;
}

std::unique_ptr<TCalculoFolha> TnMoxDPFeriasMultiplosPagamentos::PrepararCalculoNormal(int empresa, int contrato) {
  if (!FcurPeriodoCalculoAnt || FcurPeriodoCalculoAnt->IsEmpty()) return nullptr;
  FcurPeriodoCalculoAnt->First();
  if (Int(*FcurPeriodoCalculoAnt, "CODIGOTIPOCALC") != 1) return nullptr;
  auto c = TCalculoFolha::MontarCalculoNormal(empresa, contrato, static_cast<TnTipoCalculoFolha>(1),
                                              Dt(*FcurPeriodoCalculoAnt, "COMPET"));
  if (c) {
    c->PermitirCancelar = false;
    c->ShowTempo = true;
  }
  return c;
}

// The checks of every main receipt first, then the recalculation of each,
// each followed by the monthly payroll its check prepared.
void TnMoxDPFeriasMultiplosPagamentos::RecalcularRecibosOriginais() {
  pl::TnClientDataSet& r = *FCursorRecibosOriginais;
  std::vector<std::unique_ptr<TCalculoFolha>> mensais;
  for (r.First(); !r.Eof(); r.Next()) {
    mensais.emplace_back();
    const int empresa = Int(r, "CODIGOEMPRESA");
    const int contrato = Int(r, "CODIGOFUNCCONTR");
    const int seq = Int(r, "SEQRECIBOFERIAS");
    if (ExisteReciboFeriasSuperior(empresa, contrato, Dt(r, "DATAINICIALFERIAS"), Dt(r, "DATAFINALFERIAS"),
                                   Dt(r, "DATAPGTO"), seq, 1))
      NotificarReciboSuperior(*FAviso, empresa, contrato);
    pl::TDateTime compet = 0;
    switch (VerificarCalculoNormalNaCompetencia(empresa, contrato, seq, Dt(r, "DATAINICIALFERIAS"),
                                                Dt(r, "DATAFINALFERIAS"), Dt(r, "DATAPGTO"), compet)) {
      case 1: mensais.back() = PrepararCalculoNormal(empresa, contrato); break;
      case 2: NotificarCalculoSuperior(*FAviso, empresa, contrato); break;
      case 3: NotificarDebitoBaixado(*FAviso, empresa, contrato); break;
      default: break;
    }
  }
  {
    TnOrdenarEventos ordenar;
    ordenar.Processar();
  }
  pl::TnDMConexao* con = pl::nDMConexao();
  const bool controle = con ? con->ControleConexaoAtivo() : false;
  if (con) con->ControleConexao(false);
  try {
    std::size_t i = 0;
    for (r.First(); !r.Eof(); r.Next(), ++i) {
      std::unique_ptr<TCalculoFolha> mensal = std::move(mensais[i]);
      const int empresa = Int(r, "CODIGOEMPRESA");
      const int contrato = Int(r, "CODIGOFUNCCONTR");
      if (EhProfessor() || PossuiMultiplosRecibosMesmaCompetencia(empresa, contrato)) continue;
      const std::string tempo = CalcularRecibo(r, 0);
      if (mensal) {
        if (!tempo.empty()) mensal->AdicionarMensagemTempo(tempo + "\r\n\r\n");
        RecalcularFolhaNormal(*mensal);
      }
    }
  } catch (...) {
    if (con) con->ControleConexao(controle);
    throw;
  }
  if (con) con->ControleConexao(controle);
}

void TnMoxDPFeriasMultiplosPagamentos::RecalcularFolhaNormal(TCalculoFolha& c) {
  c.MultiCalculo = true;
  c.CaptionForm = "Folha Mensal";
  c.PermitirCancelar = false;
  ExecutarCalculoFerias(c, tiFerias);
  if (!pl::EhCloud()) {
    pl::AtualizarDM("TnMoxDPFichaFinancEvento", "", 0);
    pl::AtualizarDM("TnMoxDPFichaFinancRateio", "", 0);
    pl::AtualizarDM("TnMoxDMCalculoEvento", "_FichaFin", 0);
    pl::AtualizarDM("TnMoxDMCalculoRateio", "_FichaFin", 0);
  }
}

void TnMoxDPFeriasMultiplosPagamentos::GerarRecibosParcelados() {
  FBlock->LimparCommands();
  try {
    AbrirCursoresRecibos();
    pl::TnModoSaver conversao(pl::TnModo::PodeOnSQLConverte, false);
    pl::TnDMConexao* con = pl::nDMConexao();
    try {
      pl::TTransacao t(con);
      DividirRecibosFerias();
      FBlock->ExecuteBlock();
      t.Commit();
    } catch (...) {
      FBlock->LimparCommands();
      throw;
    }
  } catch (...) {
    FCursorEventosFerias.reset();
    FCursorRecibosOriginais.reset();
    throw;
  }
  FCursorEventosFerias.reset();
  FCursorRecibosOriginais.reset();
}

void TnMoxDPFeriasMultiplosPagamentos::DividirRecibosFerias() {
  FCursorEvento = pl::ExecutarSQL(Sql::BuscarEvento());
  FPrimeiroEventoEstrutura.clear();
  for (FCursorEvento->First(); !FCursorEvento->Eof(); FCursorEvento->Next())
    FPrimeiroEventoEstrutura.emplace(pl::Trim(FCursorEvento->FieldByName("CODIGOESTRUT")->AsString()),
                                     Int(*FCursorEvento, "CODIGOEVENTO"));
  FCursorEvento.reset();
  auto primeiro = [this](const char* estrut) {
    auto it = FPrimeiroEventoEstrutura.find(estrut);
    return it == FPrimeiroEventoEstrutura.end() ? 0 : it->second;
  };
  const int eventoDiferencaParcela = primeiro(kEstrutDiferencaParcela);
  const std::vector<TnPagamento> pagamentos = Pagamentos();
  pl::TnClientDataSet& r = *FCursorRecibosOriginais;
  pl::TnClientDataSet& ev = *FCursorEventosFerias;
  for (r.First(); !r.Eof(); r.Next()) {
    const int empresa = Int(r, "CODIGOEMPRESA");
    const int contrato = Int(r, "CODIGOFUNCCONTR");
    if (EhProfessor() || PossuiMultiplosRecibosMesmaCompetencia(empresa, contrato)) continue;
    int y = 1;
    FListaTotalizarEventos.clear();
    const std::vector<pl::Variant> chave = {empresa, contrato, pl::Variant::FromDate(Dt(r, "DATAINICIAL")),
                                            pl::Variant::FromDate(Dt(r, "DATAINICIALFERIAS"))};
    for (std::size_t i = 0; i < pagamentos.size(); ++i) {
      const TnPagamento& pg = pagamentos[i];
      const bool ultima = i + 1 == pagamentos.size();
      ++y;
      std::vector<pl::Variant> valores;
      for (const char* coluna : Sql::kColunasRecibo) {
        pl::TField* f = r.FieldByName(coluna);
        std::string lit;
        if (pl::SameText(coluna, "SEQRECIBOFERIAS"))
          lit = pl::InteiroParaSQL(y);
        else if (pl::SameText(coluna, "PERCENTUALRECIBOFERIAS"))
          lit = Lit(pg.Percentual, pl::kTipoCampoReal);
        else if (pl::SameText(coluna, "DATAPGTO"))
          lit = LitData(pg.Data);
        else if (f->IsNull())
          lit = "NULL";
        else if (pl::SameText(coluna, "DATAHORALCTO"))
          lit = Lit(f->AsVariant(), pl::kTipoCampoTimeStamp);
        else
          lit = Lit(f->AsVariant());
        valores.emplace_back(lit);
      }
      FBlock->AddCommand(pl::Format(Sql::SQLInsertReciboFerias(), valores));

      ev.SetRange(chave, chave);
      for (ev.First(); !ev.Eof(); ev.Next()) {
        const std::string estrut = pl::Trim(ev.FieldByName("CODIGOESTRUT")->AsString());
        if (Em(estrut, kEstruturasNaoParceladas)) continue;
        const int evento = Int(ev, "CODIGOEVENTO");
        const double r0 = ev.FieldByName("REFEREVENTO")->IsNull() ? 0 : ev.FieldByName("REFEREVENTO")->AsFloat();
        const double v = ev.FieldByName("VALOREVENTO")->IsNull() ? 0 : ev.FieldByName("VALOREVENTO")->AsFloat();
        const pl::Variant origem = ev.FieldByName("ORIGEMDADO")->AsVariant();
        double proporcional = pl::RoundValor(v * pg.Percentual / 100.0, 2);
        if (FParametros.AjutaReciboOriginalFerias && EstruturaZeradaNoAjuste(estrut)) proporcional = 0;
        TRecValoresEventoTotalizados& tot = FListaTotalizarEventos[evento];
        tot.CodigoEvento = evento;
        const double referencia = r0 * pg.Percentual / 100.0;
        if (estrut == kEstrutDiferenca) {
          if (eventoDiferencaParcela != 0) {
            const double valor = ultima ? pl::RoundValor(v - tot.ValorSomaEvento, 2) : proporcional;
            Postar(y, 1, eventoDiferencaParcela, ultima ? referencia : r0, valor, origem);
            Postar(y, 1, evento, 0, 0, origem);
            if (!ultima) {
              tot.BaseEvento += ev.FieldByName("BASEEVENTO")->IsNull() ? 0 : ev.FieldByName("BASEEVENTO")->AsFloat();
              tot.ValorEvento += proporcional;
              tot.ValorSomaEvento += proporcional;
            }
          }
        } else if (ultima) {
          Postar(y, 1, evento, referencia, pl::RoundValor(v - tot.ValorSomaEvento, 2), origem);
        } else {
          Postar(y, 1, evento, referencia, proporcional, origem);
          tot.BaseEvento += ev.FieldByName("BASEEVENTO")->IsNull() ? 0 : ev.FieldByName("BASEEVENTO")->AsFloat();
          tot.ValorEvento += proporcional;
          tot.ValorSomaEvento += proporcional;
        }
        for (const char* zerada : kEstruturasZeradasParcela)
          if (const int z = primeiro(zerada); z != 0) Postar(y, 1, z, 0, 0, origem);
      }
      ev.CancelRange();
    }
  }
  FListaTotalizarEventos.clear();
}

void TnMoxDPFeriasMultiplosPagamentos::CalcularRecibosParcelados() {
  FCursorRecibosParcelado = pl::ExecutarSQL(
      pl::Format(Sql::BuscarSQLRecibosParcelado(), {MontarFiltroRecibos()}),
      pl::VarArrayOf({pl::Variant::FromDate(FParametros.InicioFeriasDE),
                      pl::Variant::FromDate(FParametros.InicioFeriasATE)}));
  try {
    pl::TnClientDataSet& r = *FCursorRecibosParcelado;
    for (r.First(); !r.Eof(); r.Next()) {
      const int empresa = Int(r, "CODIGOEMPRESA");
      const int contrato = Int(r, "CODIGOFUNCCONTR");
      if (PossuiMultiplosRecibosMesmaCompetencia(empresa, contrato)) continue;
      CalcularRecibo(r, Dt(r, "DATAPGTO"));
    }
  } catch (...) {
    FCursorRecibosParcelado.reset();
    throw;
  }
  FCursorRecibosParcelado.reset();
}

void TnMoxDPFeriasMultiplosPagamentos::AtualizarTelas() {
  if (pl::EhCloud()) return;
  for (const char* m : {"TnMoxDMReciboFerias", "TnMoxDMFeriasEvento", "TnMoxDMFeriasEventoProf", "TnMoxDCFeriasEvento"})
    pl::AtualizarDM(m, "AreaTrabalho", 0);
  for (const char* m : {"TnMoxDMVale", "TnMoxDCVale", "TnMoxDMValeParcela", "TnMoxDCValeParcela"})
    pl::AtualizarDM(m, "", 0);
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPFeriasMultiplosPagamentos);
