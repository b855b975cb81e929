/*
 * Runs a benefit export from start to end and supplies the queries and text helpers that the
 * concrete exports share. Executar is the fixed frame: it loads parameters and data, validates,
 * prepares the file, builds the records and generates, leaving the varying steps to overridden
 * methods. The parameter object and the three cursors are members filled for one run and released
 * at its end, so overrides and record callbacks can use them only while it lasts. Standard
 * exceptions from those steps become a message and do not reach the caller.
 */
#include "staffdesk/providerfiles/benefits/nmoxOExportBeneficio.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/files/FileUtils.h"
#include "platform/files/GeneratorFile.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Progresso.h"
#include "platform/ui/TipoMensagem.h"

// Asks only when the file is already there. Answers 0 and 1 let the run go on; answer 2, the third
// button, throws, which Executar reports as a failed run.
void ConfirmarSubstituicaoArquivo(const std::string& pasta, const std::string& nome) {
  if (!pl::ArquivoExiste(pasta + nome)) return;
  const int r = pl::nMessageDlg(pl::infoMSubistituirArquivoDestino(nome), pl::mtConfirmation,
                                {"Sim", "Sim para todos", "Não"}, 0, 2);
  if (r == 2) throw pl::Exception(pl::erroMGravarcaoArquivoDestinoCancelada(nome));
}

// The trailing separator is needed because callers join folder and file name by plain
// concatenation.
std::string PastaComBarra(std::string_view pasta) { return pl::IncluirBarraFinal(pl::Trim(pasta)); }

TnExportaLctoBeneficio::TnExportaLctoBeneficio() = default;
TnExportaLctoBeneficio::~TnExportaLctoBeneficio() = default;

void TnExportaLctoBeneficio::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
}

std::string TnExportaLctoBeneficio::LimparTexto(std::string_view texto) {
  return pl::UpperCase(pl::StringReplace(pl::LimparString(texto, false, false, false), ",", ""));
}

// Pads but never cuts: with n = 6, 12 gives 000012, while 1234567 comes back with its seven digits
// and is left to the field. Shorter text passes through StrToFloat, so it must be numeric.
std::string TnExportaLctoBeneficio::PreencherZeros(std::string_view valor, int n) {
  if (static_cast<int>(pl::Length(valor)) >= n) return std::string(valor);
  return pl::FormatFloat(std::string(static_cast<std::size_t>(n), '0'), pl::StrToFloat(valor));
}

// Removing both separators leaves the cents as the last two digits, whichever sign stands for
// decimals. With n = 9, 1234.5 is formatted as 1,234.50, becomes 123450 and ends as 000123450.
std::string TnExportaLctoBeneficio::FormatarValor(double valor, int n) {
  std::string t = pl::FormatFloat("###,##0.00", valor);
  t = pl::StringReplace(pl::StringReplace(t, ",", ""), ".", "");
  return PreencherZeros(t, n);
}

void TnExportaLctoBeneficio::ConfigurarProgresso() {
  pl::TnFraProgresso* progresso = &GetProgresso();
  GeneratorFile()->SetProgresso([progresso] { progresso->IncProgressoTotal(); }, true);
}

// No row and a null column both give empty text, so callbacks can read the accountant cursor even
// when no accountant was chosen.
std::string TnExportaLctoBeneficio::Texto(const pl::TnClientDataSet& ds, std::string_view campo) {
  if (ds.IsEmpty()) return {};
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? std::string() : f->AsString();
}

// Reads ESTAB directly, without the street-type and municipality joins of curDadosEmpresa, so it
// does not depend on those joins finding a row.
std::string TnExportaLctoBeneficio::NomeMatriz() const {
  return pl::VarToStr(pl::nDMSQLDataSet().PegarValorCampo(
      "ESTAB", "NOMEESTAB",
      "CODIGOEMPRESA = " +
          pl::ValorParaSQL(pl::Variant(DadosParametros->FACodigoEmpresa), pl::kTipoCampoInteiro) +
          " AND CODIGOESTAB = 1"));
}

void TnExportaLctoBeneficio::CarregarDados() {
  const TDadosParametros& p = *DadosParametros;
  const std::string empresa = pl::ValorParaSQL(pl::Variant(p.FACodigoEmpresa), pl::kTipoCampoInteiro);
  curDadosEmpresa = pl::ExecutarSQL(
      "SELECT TL.DESCRTIPOLOGR AS DESCRTIPOLOGRAD, E.ENDERESTAB AS ENDERECOESTAB, E.NUMENDERESTAB, "
      "E.COMPLENDERESTAB, E.BAIRROENDERESTAB, E.SIGLAESTADO, E.CEPENDERESTAB, M.NOMEMUNIC, E.INSCRFEDERAL, "
      "E.NOMEESTAB FROM ESTAB E JOIN TIPOLOGRADOURO TL ON TL.CODIGOTIPOLOGR = E.CODIGOTIPOLOGR "
      "JOIN MUNICIPIO M ON M.SIGLAESTADO = E.SIGLAESTADO AND M.CODIGOMUNIC = E.CODIGOMUNIC "
      "WHERE E.CODIGOESTAB = 1 AND E.CODIGOEMPRESA = " +
      empresa);
  // Screens without an accountant item read no accountant.
  const std::string contador =
      pl::Trim(p.FARespArq).empty()
          ? "1 = 0"
          : "C.CODIGOCONT = " + pl::ValorParaSQL(pl::Variant(pl::Trim(p.FARespArq)), pl::kTipoCampoInteiro);
  curRespArq = pl::ExecutarSQL(
      "SELECT C.NOMECONT, TL.DESCRTIPOLOGR AS LOGRADCONT, C.ENDERECOCONT, C.NUMENDERCONT, C.COMPLENDERCONT, "
      "C.BAIRROENDERCONT, C.SIGLAESTADO, C.CEPENDERCONT, M.NOMEMUNIC FROM CONTADOR C "
      "JOIN MUNICIPIO M ON M.SIGLAESTADO = C.SIGLAESTADO AND M.CODIGOMUNIC = C.CODIGOMUNIC "
      "LEFT JOIN TIPOLOGRADOURO TL ON TL.CODIGOTIPOLOGR = C.CODIGOTIPOLOGR WHERE " +
      contador);
  // FUNCLOCAL is matched on the latest transfer up to the end date: with transfers on 1 January,
  // 10 March and 5 April and an end date of 31 March, the one of 10 March counts. An employee with
  // no transfer by then is dropped by the inner join.
  std::string sql =
      "SELECT FC.CODIGOFUNCCONTR, FP.NOMEFUNC, FP.DATANASC, FP.CPFFUNC, "
      "CASE WHEN FP.SEXO = '1' THEN 'M' ELSE 'F' END AS SEXO, FP.APELIDOFUNC, BQD.TIPOBENEFICIO, "
      "BQD.QTDEBENEFICIO, CAST(SUM(BQD.VALORBENEFICIO) AS DECIMAL(14,2)) AS VALOR, FL.CLASSIFORGAN, "
      "O.DESCRORGAN "
      "FROM FUNCCONTRATO FC "
      "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
      "AND "
      "FL.DATATRANSF = (SELECT MAX(FL2.DATATRANSF) FROM FUNCLOCAL FL2 WHERE FL2.CODIGOEMPRESA = "
      "FC.CODIGOEMPRESA "
      "AND FL2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND FL2.DATATRANSF <= :DATAFINALTRANSF) "
      "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
      "JOIN BENEFICIOQTDE BQ ON BQ.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND BQ.CODIGOEMPRESA = "
      "FC.CODIGOEMPRESA "
      "JOIN BENEFICIOQTDEDET BQD ON BQD.CODIGOEMPRESA = BQ.CODIGOEMPRESA AND BQD.CODIGOFUNCCONTR = "
      "BQ.CODIGOFUNCCONTR AND BQD.COMPET = BQ.COMPET "
      "LEFT JOIN ORGANOGRAMA O ON O.CODIGOEMPRESA = FL.CODIGOEMPRESA AND O.CODIGOESTAB = FL.CODIGOESTAB AND "
      "O.CLASSIFORGAN = FL.CLASSIFORGAN "
      "LEFT JOIN FUNCOUTRAEMP FOE ON FOE.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FOE.CODIGOFUNCCONTR = "
      "FC.CODIGOFUNCCONTR AND BQD.DATABENEFICIO BETWEEN FOE.DATAINICIAL AND FOE.DATAFINAL "
      "WHERE BQD.DATABENEFICIO BETWEEN :DATAINICIAL AND :DATAFINAL";
  // The results are appended straight to the WHERE text, so each condition has to bring its own
  // leading AND.
  sql += pl::FilterInterval("FC.CODIGOEMPRESA", p.FACodigoEmpresa) +
         pl::FilterInterval("FL.CODIGOESTAB", p.FACodigoEstab) +
         pl::FilterInterval("FL.CLASSIFORGAN", p.FClassiforGan, pl::tiString) +
         pl::FilterInterval("FC.CODIGOFUNCCONTR", p.FACodigoFuncContr) +
         pl::FilterInterval("BQD.CODIGOOUTEMP", p.FACodigoOutEmp) +
         pl::FilterInterval("FOE.CODIGOOUTEMP", p.FTipoTomadorObra) +
         pl::FilterInterval("BQ.CODIGOESCALABENEFICIO", p.FACodigoEscalaBeneficio) +
         pl::FilterInterval("BQD.TIPOBENEFICIO", p.FACodigoTipoBeneficio);
  // Quantity is part of the group, so days with quantity 1 and days with quantity 2 make two rows
  // for the same employee and type.
  sql +=
      " GROUP BY FC.CODIGOFUNCCONTR, FP.NOMEFUNC, FP.DATANASC, FP.CPFFUNC, FP.SEXO, FP.APELIDOFUNC, "
      "BQD.TIPOBENEFICIO, BQD.QTDEBENEFICIO, FL.CLASSIFORGAN, O.DESCRORGAN "
      "ORDER BY NOMEFUNC, CODIGOFUNCCONTR, TIPOBENEFICIO, QTDEBENEFICIO";
  // Values are listed in the order the placeholders appear in the text: transfer limit, start,
  // end. The end date is therefore passed twice, and moving a placeholder means moving its value.
  curLctoBeneficio = pl::ExecutarSQL(
      sql, pl::VarArrayOf({pl::Variant::FromDate(p.FADataFinal), pl::Variant::FromDate(p.FADataIncial),
                           pl::Variant::FromDate(p.FADataFinal)}));
  curLctoBeneficio->First();
}

void TnExportaLctoBeneficio::DestruirCursores() {
  pl::DestruirSQL(curRespArq);
  pl::DestruirSQL(curLctoBeneficio);
  pl::DestruirSQL(curDadosEmpresa);
}

void TnExportaLctoBeneficio::Executar() {
  pl::TnDMDovodOroza::Executar();
  FSequencial = 1;
  FValorTotalPedido = 0;
  pl::TnFraProgresso& progresso = GetProgresso();
  progresso.SetEhCircularParcial(true);
  progresso.SetTextoParcial("Processando Arquivo, Aguarde...");
  // Declared before the try block, so its destructor runs after the catch block has used the
  // cursors and parameters for its message. It covers the early return as well.
  struct TFim {
    TnExportaLctoBeneficio* t;
    ~TFim() {
      t->DestruirCursores();
      t->GetProgresso().Esconder();
      t->SetGeneratorFile(nullptr);
      t->DadosParametros.reset();
    }
  } fim{this};
  try {
    DadosParametros = std::make_unique<TDadosParametros>();
    CarregarDadosParametros();
    CarregarDados();
    // No entry in the selection: no order for people who are not there.
    if (curLctoBeneficio->IsEmpty()) {
      MsgTree(pl::ntMsgAviso, "Não existe informação para gerar o arquivo!");
      return;
    }
    ValidarDados();
    CfgGeneratorFile();
    CriarRecord();
    // Record callbacks only move forward, so the cursor is put back on the first row, wherever
    // ValidarDados or CriarRecord left it.
    curLctoBeneficio->First();
    if (curRespArq) curRespArq->First();
    GeneratorFile()->Open();
    progresso.ConfigurarProgressoTotal(*curLctoBeneficio);
    GeneratorFile()->Generate();
    GeneratorFile()->Close();
    MsgTree(pl::ntMsgConfirmacao, "Processo concluído com sucesso! " +
                                      (pl::EhCloud() ? std::string() : PastaDestino() + FNomeArquivo));
  } catch (const std::exception& e) {
    // A failed run leaves no file and keeps an earlier one.
    if (GeneratorFile()) {
      // A second failure while closing is swallowed so that the first one is the one reported.
      try {
        GeneratorFile()->Close();
      } catch (...) {
      }
    }
    std::string mensagem = e.what();
    // A value too wide for its field: say whose row it was.
    if (dynamic_cast<const pl::ECampoNaoCabe*>(&e) && curLctoBeneficio && !curLctoBeneficio->Eof())
      mensagem += " - Empresa " + DadosParametros->FACodigoEmpresa + ", contrato " +
                  Texto(*curLctoBeneficio, "CODIGOFUNCCONTR");
    MsgTree(pl::ntMsgErro, "Processo concluído com falha: " + mensagem);
  }
}
