/*
 * Keeps an in-memory register of the files a calculation configuration produced, stores it in
 * CALCAUTOARQFENDO and sends its rows to a portal through IEnvioPortal. inserirArquivo adds or
 * replaces rows, Gravar writes those of one period to the table and Carregar reads the
 * configuration back. enviarRelatorioFendo marks accepted rows in the register, so Gravar has to
 * follow for the new status to reach the table. CodigoConfig must be set first, because it is part
 * of each row's key. The column list, the field order and the seven-column key are shared by these
 * methods and must change together.
 */
#include "platform/brand/CalcAutoFendo.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Aviso.h"

namespace pl {

namespace {

std::unique_ptr<TnMoxCalcAutoFendo> g_fendo;
// Not owned: nothing here deletes it, and it outlives the release of g_fendo. Whoever sets it must
// keep the object alive while files may be sent.
IEnvioPortal* g_envio = nullptr;

// The register's columns, in the order of the rows of Dados after SELECIONADO.
constexpr const char* kColunas =
    "CODIGOCONFIG, CODIGOEMPRESA, CODIGOESTAB, COMPETENCIA, ETAPA, NOMERELATORIO, CODIGOFUNCCONTR, ARQUIVO, STATUS, "
    "TIPOGUIA, TIPO, ENVIAR, NOMEESTAB, CNPJ, SARVELA, EMAILFUNC, CODIGOPERCALCULO";

std::string Txt(const TField* f) { return f == nullptr || f->IsNull() ? std::string() : f->AsString(); }
// Like Txt, accepts a missing field as well as a null value, and gives 0 for both.
int Int(const TField* f) { return f == nullptr || f->IsNull() ? 0 : f->AsInteger(); }

}  // namespace

// The type is the index into the list, so the order is fixed: 3 gives "PIS". Numbers outside 0 to
// 6 give an empty text, and a new type needs both an entry and a higher bound.
const char* NomeTipoGuia(int tipo) {
  static const char* const nomes[] = {"Todas", "GPS", "IRRF", "PIS", "Holerite", "Sindical", "Relatórios"};
  return tipo >= 0 && tipo <= 6 ? nomes[tipo] : "";
}

// The position in the list is the step number, so 9 gives "Carregar Período de Cálculo Base". A
// new step goes at the end, with the bound below raised to match.
const char* NomeEtapaCalcAuto(int etapa) {
  static const char* const nomes[] = {"Nenhum",
                                      "Verificação Inicial",
                                      "Criar Período de Cálculo",
                                      "Cálculo Folha",
                                      "Cálculo GPS",
                                      "Cálculo IRRF",
                                      "Cálculo PIS",
                                      "Cálculo Sindical",
                                      "Arquivo SEFIP",
                                      "Carregar Período de Cálculo Base",
                                      "Contabilização",
                                      "Imprimir GPS",
                                      "Imprimir Holerite",
                                      "Imprimir Sindical",
                                      "Geração de Eventos eSocial",
                                      "Exportação de Salários",
                                      "Geração de Provisões"};
  return etapa >= 0 && etapa <= 16 ? nomes[etapa] : "";
}

TnMoxCalcAutoFendo::TnMoxCalcAutoFendo() = default;
TnMoxCalcAutoFendo::~TnMoxCalcAutoFendo() = default;

// The sender is kept in a global and not in the object, so it serves whichever instance sends.
void TnMoxCalcAutoFendo::SetEnvio(IEnvioPortal* envio) { g_envio = envio; }
IEnvioPortal* TnMoxCalcAutoFendo::Envio() const { return g_envio; }

TnClientDataSet& TnMoxCalcAutoFendo::GetCurRelatorios() {
  // Read once and kept with the object, so later changes to the table don't show in this instance.
  if (!relatorios_) {
    relatorios_ = ExecutarSQL(
        "SELECT ETAPA, CODIGORELATORIO, DESCRICAORELATORIO, PREFIXO, NOMERELATORIO, ENVIAFENDO "
        "FROM CALCAUTORELATORIO ORDER BY ETAPA, CODIGORELATORIO");
  }
  return *relatorios_;
}

bool TnMoxCalcAutoFendo::LocalizarRelatorio(int etapa, int codigoRelatorio) {
  // The values follow the query's sort order, step and then report. On success the found row is
  // the current one of the shared dataset, ready to be read through GetCurRelatorios.
  return GetCurRelatorios().FindKey({Variant(etapa), Variant(codigoRelatorio)});
}

void TnMoxCalcAutoFendo::CarregarFuncionarios(int codigoPerCalculo, int codigoEmpresa) {
  // Remembered along with the list, because BuscarFuncionarios compares it to decide whether the
  // list can be reused.
  empresaFuncionarios_ = codigoEmpresa;
  funcionarios_ = ExecutarSQL(
      "SELECT FPC.CODIGOFUNCCONTR, FP.ENDERELETR FROM FUNCPERCALCULO FPC "
      "INNER JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR "
      "INNER JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
      "WHERE FPC.CODIGOEMPRESA = :CODIGOEMPRESA AND FPC.CODIGOPERCALCULO = :CODIGOPERCALCULO "
      "ORDER BY FPC.CODIGOFUNCCONTR",
      VarArrayOf({codigoEmpresa, codigoPerCalculo}));
}

TnClientDataSet& TnMoxCalcAutoFendo::BuscarFuncionarios(std::string_view codigoEmpresa) {
  const int empresa = StrToIntDef(Trim(codigoEmpresa), 0);
  // The list is reused while the company matches, whichever calculation period it was loaded for.
  // So CarregarFuncionarios has to run first with the wanted period; otherwise period 0 is
  // queried. A code that isn't a number counts as company 0.
  if (!funcionarios_ || empresa != empresaFuncionarios_) CarregarFuncionarios(0, empresa);
  return *funcionarios_;
}

std::vector<TnDadosEstab> TnMoxCalcAutoFendo::BuscarEstab(int codigoEmpresa, TDateTime fimCompetencia,
                                                          TDateTime competencia) {
  // Keeps establishments open on at least one day of the period, with a null date meaning no limit
  // on that side. For 1 to 31 March, one opened on 20 March is in and one closed on 28 February is
  // out. Note that the end of the period comes first among the arguments.
  auto ds = ExecutarSQL(
      "SELECT CODIGOESTAB, NOMEESTAB, INSCRFEDERAL FROM ESTAB WHERE CODIGOEMPRESA = :CODIGOEMPRESA "
      "AND (DATAINICIOATIV IS NULL OR DATAINICIOATIV <= :FIM) AND (DATAENCERATIV IS NULL OR DATAENCERATIV >= :INICIO) "
      "ORDER BY CODIGOESTAB",
      VarArrayOf({codigoEmpresa, Variant::FromDate(DateOf(fimCompetencia)), Variant::FromDate(DateOf(competencia))}));
  std::vector<TnDadosEstab> r;
  for (ds->First(); !ds->Eof(); ds->Next())
    r.push_back({Int(ds->Fields(0)), Txt(ds->Fields(1)), Txt(ds->Fields(2))});
  return r;
}

void TnMoxCalcAutoFendo::CriarDados() {
  // Callers may repeat this freely: an existing register keeps its rows.
  if (dados_) return;
  dados_ = std::make_unique<TnClientDataSet>("CALCAUTOARQFENDO");
  // Has to stay the first field. It exists just in memory, and Carregar and Gravar skip it by
  // shifting their column index by one.
  dados_->AddField("SELECIONADO", ftSmallint);
  dados_->AddField("CODIGOCONFIG", ftInteger);
  dados_->AddField("CODIGOEMPRESA", ftInteger);
  dados_->AddField("CODIGOESTAB", ftInteger);
  dados_->AddField("COMPETENCIA", ftDate);
  dados_->AddField("ETAPA", ftInteger);
  dados_->AddField("NOMERELATORIO", ftString, 50);
  dados_->AddField("CODIGOFUNCCONTR", ftInteger);
  dados_->AddField("ARQUIVO", ftString, 1000);
  dados_->AddField("STATUS", ftString, 20);
  dados_->AddField("TIPOGUIA", ftInteger);
  dados_->AddField("TIPO", ftString, 50);
  dados_->AddField("ENVIAR", ftInteger);
  dados_->AddField("NOMEESTAB", ftString, 100);
  dados_->AddField("CNPJ", ftString, 20);
  dados_->AddField("SARVELA", ftInteger);
  dados_->AddField("EMAILFUNC", ftString, 170);
  dados_->AddField("CODIGOPERCALCULO", ftInteger);
  dados_->CreateDataSet();
  // The same seven columns, in the same order, form the search key in inserirArquivo and the
  // DELETE key in Gravar.
  dados_->SetIndexFieldNames("CODIGOCONFIG;CODIGOEMPRESA;CODIGOESTAB;COMPETENCIA;ETAPA;NOMERELATORIO;CODIGOFUNCCONTR");
}

TnClientDataSet& TnMoxCalcAutoFendo::Dados() {
  CriarDados();
  return *dados_;
}

// Replaces the whole register, so rows not yet saved with Gravar are lost. Unlike inserirArquivo
// and Gravar, it leaves the filter off afterwards.
void TnMoxCalcAutoFendo::Carregar() {
  CriarDados();
  dados_->SetFiltered(false);
  dados_->EmptyDataSet();
  auto ds = ExecutarSQL(std::string("SELECT ") + kColunas + " FROM CALCAUTOARQFENDO WHERE CODIGOCONFIG = :CODIGOCONFIG",
                        Variant(CodigoConfig));
  for (ds->First(); !ds->Eof(); ds->Next()) {
    dados_->Append();
    dados_->FieldByName("SELECIONADO")->SetAsInteger(0);
    for (int i = 0; i < ds->FieldCount(); ++i) {
      // Query column 0, CODIGOCONFIG, goes to field 1, and so on, since field 0 is SELECIONADO.
      // The query must therefore list its columns in the register's order.
      TField* f = dados_->Fields(i + 1);
      if (ds->Fields(i)->IsNull()) continue;
      // Dates are copied as date values, so they don't depend on a text format being read back the
      // same way.
      if (f->DataType() == ftDate)
        f->SetAsDateTime(ds->Fields(i)->AsDateTime());
      else
        f->SetAsString(ds->Fields(i)->AsString());
    }
    dados_->Post();
  }
  dados_->First();
}

void TnMoxCalcAutoFendo::inserirArquivo(const TnArquivoFendo& a) {
  CriarDados();
  const bool filtrado = dados_->Filtered();
  // A filter could hide the row that already has this key, and the search would then miss it and
  // append a second one. The caller's filter setting comes back at the end.
  dados_->SetFiltered(false);
  const std::vector<Variant> chave = {Variant(CodigoConfig),       Variant(a.CodigoEmpresa),
                                      Variant(a.CodigoEstab),      Variant::FromDate(DateOf(a.Competencia)),
                                      Variant(static_cast<int>(a.Etapa)), Variant(a.NomeRelatorio),
                                      Variant(a.CodigoFuncContr)};
  // A file produced again for the same key takes over the old row, including its status, so one
  // already sent can become pending again.
  if (dados_->FindKey(chave))
    dados_->Edit();
  else
    dados_->Append();
  dados_->FieldByName("SELECIONADO")->SetAsInteger(0);
  dados_->FieldByName("CODIGOCONFIG")->SetAsInteger(CodigoConfig);
  dados_->FieldByName("CODIGOEMPRESA")->SetAsInteger(a.CodigoEmpresa);
  dados_->FieldByName("CODIGOESTAB")->SetAsInteger(a.CodigoEstab);
  dados_->FieldByName("COMPETENCIA")->SetAsDateTime(DateOf(a.Competencia));
  dados_->FieldByName("ETAPA")->SetAsInteger(a.Etapa);
  dados_->FieldByName("NOMERELATORIO")->SetAsString(a.NomeRelatorio);
  dados_->FieldByName("CODIGOFUNCCONTR")->SetAsInteger(a.CodigoFuncContr);
  dados_->FieldByName("ARQUIVO")->SetAsString(a.Arquivo);
  dados_->FieldByName("STATUS")->SetAsString(a.Status);
  dados_->FieldByName("TIPOGUIA")->SetAsInteger(a.TipoGuia);
  dados_->FieldByName("TIPO")->SetAsString(a.Tipo);
  dados_->FieldByName("ENVIAR")->SetAsInteger(a.Enviar ? 1 : 0);
  dados_->FieldByName("NOMEESTAB")->SetAsString(a.NomeEstab);
  dados_->FieldByName("CNPJ")->SetAsString(a.CNPJ);
  dados_->FieldByName("SARVELA")->SetAsInteger(a.Sarvela ? 1 : 0);
  dados_->FieldByName("EMAILFUNC")->SetAsString(a.EmailFunc);
  dados_->FieldByName("CODIGOPERCALCULO")->SetAsInteger(a.CodigoPerCalculo);
  dados_->Post();
  dados_->SetFiltered(filtrado);
}

void TnMoxCalcAutoFendo::Gravar(TDateTime compet) {
  if (!dados_) return;
  const bool filtrado = dados_->Filtered();
  // Rows hidden by the caller's filter must be saved too.
  dados_->SetFiltered(false);
  std::vector<std::vector<Variant>> linhas;
  for (dados_->First(); !dados_->Eof(); dados_->Next()) {
    if (DateOf(dados_->FieldByName("COMPETENCIA")->AsDateTime()) != DateOf(compet)) continue;
    std::vector<Variant> v;
    // Starting at 1 leaves out SELECIONADO and gives 17 values, in the order of kColunas and of
    // the INSERT parameters.
    for (int i = 1; i < dados_->FieldCount(); ++i) v.push_back(dados_->Fields(i)->AsVariant());
    linhas.push_back(std::move(v));
  }
  dados_->SetFiltered(filtrado);
  if (linhas.empty()) return;
  std::vector<std::vector<Variant>> chaves;
  // The first seven values of a row are its key, as in the index. Table rows whose key isn't among
  // them stay untouched.
  for (const auto& v : linhas) chaves.emplace_back(v.begin(), v.begin() + 7);
  // The deletion and the insertion are committed together, so the old rows don't disappear without
  // the new ones taking their place.
  TTransacao t;
  ExecutarSQLLote(
      "DELETE FROM CALCAUTOARQFENDO WHERE CODIGOCONFIG = :CODIGOCONFIG AND CODIGOEMPRESA = :CODIGOEMPRESA AND "
      "CODIGOESTAB = :CODIGOESTAB AND COMPETENCIA = :COMPETENCIA AND ETAPA = :ETAPA AND "
      "NOMERELATORIO = :NOMERELATORIO AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR",
      chaves);
  ExecutarSQLLote(std::string("INSERT INTO CALCAUTOARQFENDO (") + kColunas +
                      ", DATAALTERACAO) VALUES (:CODIGOCONFIG, :CODIGOEMPRESA, :CODIGOESTAB, :COMPETENCIA, :ETAPA, "
                      ":NOMERELATORIO, :CODIGOFUNCCONTR, :ARQUIVO, :STATUS, :TIPOGUIA, :TIPO, :ENVIAR, :NOMEESTAB, "
                      ":CNPJ, :SARVELA, :EMAILFUNC, :CODIGOPERCALCULO, CURRENT_TIMESTAMP)",
                  linhas);
  t.Commit();
}

// Reads the table and not the register, so changes show up here after Gravar. The LEFT JOINs keep
// files whose company or configuration has no row, with those names null.
std::unique_ptr<TnClientDataSet> TnMoxCalcAutoFendo::BuscarResultados() {
  return ExecutarSQL(
      "SELECT A.CODIGOCONFIG, A.CODIGOEMPRESA, A.CODIGOESTAB, A.COMPETENCIA, A.ETAPA, A.NOMERELATORIO, "
      "A.CODIGOFUNCCONTR, A.ARQUIVO, A.STATUS, A.TIPOGUIA, A.TIPO, A.SARVELA, A.EMAILFUNC, A.CNPJ, "
      "E.NOMEEMPRESA, C.DESCRICAOCONFIG AS NOMECONFIG, A.NOMEESTAB "
      "FROM CALCAUTOARQFENDO A LEFT JOIN EMPRESA E ON E.CODIGOEMPRESA = A.CODIGOEMPRESA "
      "LEFT JOIN CFGCALCAUTOINICIAL C ON C.CODIGOCONFIG = A.CODIGOCONFIG "
      "WHERE A.CODIGOCONFIG = :CODIGOCONFIG "
      "ORDER BY A.CODIGOEMPRESA, A.CODIGOESTAB, A.COMPETENCIA, A.ETAPA, A.NOMERELATORIO, A.CODIGOFUNCCONTR",
      Variant(CodigoConfig));
}

// An automatic call sends the period's rows that are marked ENVIAR and not yet synchronized,
// loading the register if there is none. Otherwise it sends the rows visible through the current
// filter, whatever their period or status, and does nothing without a register.
void TnMoxCalcAutoFendo::enviarRelatorioFendo(bool automatico, TDateTime compet, TnAviso* aviso) {
  if (!dados_) {
    if (!automatico) return;
    Carregar();
  }
  // The rows are taken first: sending changes the columns a filter may test.
  std::vector<TBookmark> linhas;
  for (dados_->First(); !dados_->Eof(); dados_->Next()) {
    if (automatico && (Int(dados_->FieldByName("ENVIAR")) != 1 ||
                       Txt(dados_->FieldByName("STATUS")) == kSincronizado ||
                       DateOf(dados_->FieldByName("COMPETENCIA")->AsDateTime()) != DateOf(compet)))
      continue;
    linhas.push_back(dados_->GetBookmark());
  }
  const bool filtrado = dados_->Filtered();
  // Must come after the rows are collected, as the filter decides which ones they are, and before
  // the loop: a row whose new STATUS no longer fits the filter would drop out while being handled.
  dados_->SetFiltered(false);
  // The destructor puts the filter back on each way out, including the exception thrown at the
  // end.
  struct TRestaurar {
    TnClientDataSet& ds;
    bool filtrado;
    ~TRestaurar() { ds.SetFiltered(filtrado); }
  } restaurar{*dados_, filtrado};
  std::vector<std::string> erros;
  for (const TBookmark& b : linhas) {
    dados_->GotoBookmark(b);
    const std::string arquivo = Txt(dados_->FieldByName("ARQUIVO"));
    const int empresa = Int(dados_->FieldByName("CODIGOEMPRESA"));
    std::string erro;
    TnRespostaPortal resposta;
    // Without a sender each row gets its own error and the loop goes on, so the caller learns
    // about all the files concerned.
    if (g_envio == nullptr) {
      erro = std::string(kPortalNaoConfigurado) + ": " + arquivo;
    } else {
      // A failure with one file becomes its error text, so the remaining files are still tried.
      try {
        resposta = g_envio->Enviar(*dados_);
        if (!resposta.Aceito)
          erro = "Arquivo não aceito pelo portal: " + arquivo + (resposta.Mensagem.empty() ? "" : ": " + resposta.Mensagem);
      } catch (const std::exception& e) {
        erro = "Erro ao enviar o arquivo " + arquivo + ": " + e.what();
      }
    }
    // A failed row keeps its STATUS, so a later automatic call for the same period picks it up
    // again.
    if (!erro.empty()) {
      if (aviso)
        aviso->AddErro(erro, empresa);
      else
        erros.push_back(erro);
      continue;
    }
    dados_->Edit();
    dados_->FieldByName("STATUS")->SetAsString(kSincronizado);
    dados_->FieldByName("SELECIONADO")->SetAsInteger(0);
    dados_->Post();
    if (aviso)
      aviso->AddConfirmacao(
          "Arquivo enviado: " + arquivo + (resposta.Mensagem.empty() ? "" : " (" + resposta.Mensagem + ")"), empresa);
  }
  // Without aviso the errors are raised together after the last row. If 2 of 5 files fail, the
  // other 3 are already marked as sent when the exception, with one line per error, leaves here.
  if (!erros.empty()) throw Exception(StrArrayToStr(erros, "\n"));
}

TnMoxCalcAutoFendo& ControleArquivosCalcAutoFendo() {
  if (!g_fendo) g_fendo = std::make_unique<TnMoxCalcAutoFendo>();
  return *g_fendo;
}

// Drops the register with any unsaved rows, and references from ControleArquivosCalcAutoFendo
// become invalid. The next call to that function creates an empty object, whose CodigoConfig has
// to be set again.
void LiberarControleArquivosCalcAutoFendo() { g_fendo.reset(); }

}  // namespace pl
