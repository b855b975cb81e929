/*
 * Answers what an automated payroll run asks about its configuration and supplies the SQL texts
 * that read it. CarregarConfig has to run first: it caches the folder, calculation type and SEFIP
 * modality from which the folder methods, GetModalidadeArqSEFIP and, for the loaded code,
 * GetCodigoTipoCalculoDefault answer. The profile and homologation lookups query the database on
 * each call and do not use that cache. Callers of ControleCalcAutoUteis share one object, so
 * loading another configuration changes the answers for them all. The SQL builders hold no state;
 * the caller binds their parameters or fills their placeholders.
 */
#include "platform/brand/CalcAutoUteis.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"

namespace pl {

namespace {

std::unique_ptr<TnMoxCalcAutoUteis> g_uteis;

// A missing column, a NULL and a blank value all come back as an empty string, so callers need no
// null test of their own.
std::string Texto(TnClientDataSet& ds, const char* campo) {
  TField* f = ds.FindField(campo);
  return f == nullptr || f->IsNull() ? std::string() : Trim(f->AsString());
}

}  // namespace

bool BitLigado(std::string_view text, std::string_view chave) {
  const std::string procurada = UpperCase(Trim(chave));
  // A blank key would otherwise match a blank item, such as the one between the semicolons of
  // "GPS;;SEFIP".
  if (procurada.empty()) return false;
  std::size_t last = 0;
  // The bound includes text.size() so that the last item is examined too. For "CALCULO; gps" the
  // first pass takes 0 to 7, the second starts at 8 and takes " gps" up to 12; last then becomes
  // 13 and the loop ends.
  while (last <= text.size()) {
    std::size_t at = text.find(';', last);
    if (at == std::string_view::npos) at = text.size();
    if (UpperCase(Trim(text.substr(last, at - last))) == procurada) return true;
    last = at + 1;
  }
  return false;
}

const char* ChavePassoCalcAuto(TnPassoCalcAuto passo) {
  switch (passo) {
    case pcaCalculo: return "CALCULO";
    case pcaGPS: return "GPS";
    case pcaGuiasFederais: return "GUIASFED";
    case pcaSindical: return "SINDICAL";
    case pcaSEFIP: return "SEFIP";
    case pcaGerContabeis: return "GERCONTABEIS";
    case pcaHolerite: return "HOLERITE";
    case pcaExportSal: return "EXPORTSAL";
  }
  return "";
}

bool GetPerfilCalculoProLabore(int perfil) { return perfil == 1; }

void TnMoxCalcAutoUteis::CarregarConfig(int codigoConfig) {
  // The code is remembered and the cached values are reset before the query, so a configuration
  // without a row leaves blanks and 0 rather than the values of the one loaded before.
  codigoConfig_ = codigoConfig;
  tipoCalculo_ = 0;
  pastaArquivos_.clear();
  modalidadeSefip_.clear();
  auto ds = ExecutarSQL(
      "SELECT I.PASTAARQUIVOS, C.TIPOCALCULO, S.MODALIDADEARQUIVO FROM CFGCALCAUTOINICIAL I "
      "LEFT JOIN CFGCALCAUTOCALCULO C ON C.CODIGOCONFIG = I.CODIGOCONFIG "
      "LEFT JOIN CFGCALCAUTOSEFIP S ON S.CODIGOCONFIG = I.CODIGOCONFIG WHERE I.CODIGOCONFIG = :CODIGOCONFIG",
      Variant(codigoConfig));
  if (ds->IsEmpty()) return;
  pastaArquivos_ = Texto(*ds, "PASTAARQUIVOS");
  // The calculation section is left-joined and may be absent; its NULL becomes 0, which
  // GetCodigoTipoCalculoDefault treats as not configured.
  tipoCalculo_ = ds->FieldByName("TIPOCALCULO")->IsNull() ? 0 : ds->FieldByName("TIPOCALCULO")->AsInteger();
  modalidadeSefip_ = Texto(*ds, "MODALIDADEARQUIVO");
}

int TnMoxCalcAutoUteis::GetPerfilConfiguracao(int codigoConfig) const {
  auto ds = ExecutarSQL("SELECT PERFILCALCULO FROM CFGCALCAUTOINICIAL WHERE CODIGOCONFIG = :CODIGOCONFIG",
                        Variant(codigoConfig));
  return ds->IsEmpty() || ds->Fields(0)->IsNull() ? 0 : ds->Fields(0)->AsInteger();
}

int TnMoxCalcAutoUteis::GetCodigoTipoCalculoDefault(int codigoConfig, int tipo) const {
  int configurado = 0;
  // The cached type serves only the loaded configuration; another positive code is queried without
  // disturbing the cache. The test against 0 keeps an object that has loaded nothing from passing
  // off its initial value as an answer. A type changed in the database after loading is seen here
  // only after a new CarregarConfig.
  if (codigoConfig == codigoConfig_ && codigoConfig_ != 0) {
    configurado = tipoCalculo_;
  } else if (codigoConfig > 0) {
    auto ds = ExecutarSQL("SELECT TIPOCALCULO FROM CFGCALCAUTOCALCULO WHERE CODIGOCONFIG = :CODIGOCONFIG",
                          Variant(codigoConfig));
    if (!ds->IsEmpty() && !ds->Fields(0)->IsNull()) configurado = ds->Fields(0)->AsInteger();
  }
  // Only these four types may replace the caller's. With 8 configured and tipo 1 the result is 8;
  // with 5 configured, or nothing, it is 1.
  switch (configurado) {
    case 1:
    case 8:
    case 20:
    case 21:
      return configurado;
    default:
      return tipo;
  }
}

bool TnMoxCalcAutoUteis::GetEmpresaBaixada(TDateTime dataEvento, TDateTime dataInicial) const {
  // A date of 0 means no event and has to be ruled out first, since it would compare as earlier
  // than any current date. Times are dropped, so an event at 15:00 on the initial date already
  // closes the company.
  return dataEvento != 0 && DateOf(dataEvento) <= DateOf(dataInicial);
}

TDateTime TnMoxCalcAutoUteis::PegarDataHomologacaoDissidio(int empresa, int codigoPerCalculo,
                                                           TDateTime dataInicial) const {
  const std::string base =
      "SELECT MAX(SD.DATAHOMOLOGACAO) FROM SINDDISSIDIOCALCULOPARCDET DT JOIN SINDDISSIDIO SD ON "
      "SD.CODIGOSINDDISSIDIO = DT.CODIGOSINDDISSIDIOEMP ";
  // A period code selects that period alone. With 0, the join to PERIODOCALCULO finds the periods
  // by competence; COMPET is compared for equality, hence the first day of the month: 15 March
  // looks for 1 March.
  auto ds = codigoPerCalculo != 0
                ? ExecutarSQL(base + "WHERE DT.CODIGOEMPRESA = :E AND DT.CODIGOPERCALCULODISSIDIO = :P",
                              VarArrayOf({empresa, codigoPerCalculo}))
                : ExecutarSQL(base + "JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = DT.CODIGOEMPRESA AND "
                                     "PC.CODIGOPERCALCULO = DT.CODIGOPERCALCULODISSIDIO WHERE DT.CODIGOEMPRESA = :E "
                                     "AND PC.COMPET = :C",
                              VarArrayOf({empresa, Variant::FromDate(StartOfTheMonth(dataInicial))}));
  // MAX without GROUP BY yields a row even when nothing matches, so it is the NULL test that
  // detects "none".
  return ds->IsEmpty() || ds->Fields(0)->IsNull() ? 0 : DateOf(ds->Fields(0)->AsDateTime());
}

// Both arguments are ignored; the answer is the modality of the last configuration loaded, empty
// before that.
std::string TnMoxCalcAutoUteis::GetModalidadeArqSEFIP(int, int) const { return modalidadeSefip_; }

std::string TnMoxCalcAutoUteis::GetDiretorioRaiz() const {
  // The marker is compared without regard to case or outer blanks, while an ordinary folder is
  // returned as configured. For the marker, SetPastaArq must have been called beforehand, or the
  // root is empty.
  if (UpperCase(Trim(pastaArquivos_)) == "EHCLOUD") return pastaArq_;
  return pastaArquivos_;
}

std::string TnMoxCalcAutoUteis::GetDiretorio(int codigoConfig, TDateTime compet, int empresa, bool criar) const {
  // With root /dados, configuration 12, March 2024 and company 7 the path is
  // /dados/12/2024-03/0007. Without `criar` it is only composed and may not exist.
  std::filesystem::path p(GetDiretorioRaiz());
  p /= IntToStr(codigoConfig);
  p /= FormatDateTime("yyyy-mm", compet);
  if (empresa != 0) p /= FormatFloat("0000", empresa);
  if (criar) {
    std::error_code ec;
    // Folders that already exist are no error here. The error_code form lets a failure be raised
    // as the platform's Exception, with the path in its message.
    std::filesystem::create_directories(p, ec);
    if (ec) throw Exception("Não foi possível criar o diretório para salvar os arquivos em: " + p.string());
  }
  return p.string();
}

// Checks the content, not the extension: the file must begin with the PDF signature and contain a
// page object. The whole file is read into memory, and the report name plays no part in the
// result.
bool TnMoxCalcAutoUteis::ValidarArquivo(const std::string& arquivo, const std::string&) const {
  std::error_code ec;
  if (arquivo.empty() || !std::filesystem::is_regular_file(arquivo, ec)) return false;
  std::ifstream f(arquivo, std::ios::binary);
  std::string texto((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (texto.rfind("%PDF-", 0) != 0) return false;
  // The searched text is 11 characters long, so position i + 11 holds the character after it. An
  // 's' there means "/Type /Pages", the page tree node, which does not prove that a page exists;
  // the search then goes on from the next position.
  for (std::size_t i = texto.find("/Type /Page"); i != std::string::npos; i = texto.find("/Type /Page", i + 1))
    if (i + 11 >= texto.size() || texto[i + 11] != 's') return true;
  return false;
}

void TnMoxCalcAutoUteis::DiretorioExiste() const {
  const std::string raiz = GetDiretorioRaiz();
  std::error_code ec;
  // An empty root skips both the test and the creation and goes straight to the exception.
  if (!raiz.empty() && std::filesystem::is_directory(raiz, ec)) return;
  if (!raiz.empty()) {
    std::filesystem::create_directories(raiz, ec);
    if (!ec && std::filesystem::is_directory(raiz, ec)) return;
  }
  throw Exception("Não foi possível criar o diretório para salvar os arquivos em: " + raiz);
}

TnMoxCalcAutoUteis& ControleCalcAutoUteis() {
  if (!g_uteis) g_uteis = std::make_unique<TnMoxCalcAutoUteis>();
  return *g_uteis;
}

// References obtained earlier are invalid after this. The next ControleCalcAutoUteis call makes a
// new object, which needs CarregarConfig and SetPastaArq again.
void LiberarControleCalcAutoUteis() { g_uteis.reset(); }

std::string TnMoxConstSqlCfgCalcAuto::GetSelectCfgCalcAutoInicial() {
  // The left joins keep the configuration's row when a section was never saved; that section's
  // columns are then NULL. Two columns are renamed, so readers must ask for CODIGOEMPRESA and
  // DIAPAGAMENTO.
  return "SELECT I.CODIGOCONFIG, I.DESCRICAOCONFIG, I.CODIGOGRUPOPROC, I.CODIGOEMPRESACFG AS CODIGOEMPRESA, "
         "I.PASSOSEXECUCAO, I.PERFILCALCULO, I.PASTAARQUIVOS, "
         "C.POSSUICOMPLEMENTARTIPOADIANT, C.RECALCULAR, C.EVENTOSCALCAUTOGERAR, C.TRANSDCTFWEB, "
         "C.DATAPGTOADIANTAMENTO AS DIAPAGAMENTO, "
         "G.RECINDIVIDUAL, G.COMPVALORPRODUTORRURAL, "
         "F.PROCESSARIRRF, F.FILTROCALCIRRF, F.FORMAGERACAOTERCEIROIRRF, F.IMPRIMECOMPETIRRF, "
         "F.CODIGOIMPOSTOPIS, F.VARIACAOIMPOSTOPIS, "
         "SI.TIPOGRCS, "
         "S.GERARARQSEPARADOSEFIP, S.CODIGOIMPOSTO, S.VARIACAOIMPOSTO, S.FPAS, S.CODIGORESPARQ, S.CODIGOCONTATO, "
         "CT.CALCULOPROVISOES, CT.UTILIZACONTABILIZACAO, CT.TIPOCONTABILIZACAO, CT.TIPOARQTEXTO, "
         "CT.REGRADATALANCAMENTO, CT.DIAMESLANCAMENTO, "
         "X.BANCO, X.EXPORTHOLERIT, X.TIPOEVENTOOUTROS, X.SALARIOPROFESSOR, X.DETPLANOSAUDE, X.TIPOOPERACAO, "
         "X.QUALBANCO, X.IGNORABANCO, X.PENSAOJUD, X.TIPOCONTA, X.VALORLIQDE, X.VALORLIQATE, X.GERARSEPFILIAL, "
         "X.IMPRIMIRREL "
         "FROM CFGCALCAUTOINICIAL I "
         "LEFT JOIN CFGCALCAUTOCALCULO C ON C.CODIGOCONFIG = I.CODIGOCONFIG "
         "LEFT JOIN CFGCALCAUTOGPS G ON G.CODIGOCONFIG = I.CODIGOCONFIG "
         "LEFT JOIN CFGCALCAUTOGUIASFEDERAIS F ON F.CODIGOCONFIG = I.CODIGOCONFIG "
         "LEFT JOIN CFGCALCAUTOSINDICAL SI ON SI.CODIGOCONFIG = I.CODIGOCONFIG "
         "LEFT JOIN CFGCALCAUTOSEFIP S ON S.CODIGOCONFIG = I.CODIGOCONFIG "
         "LEFT JOIN CFGCALCAUTOGERCONTABEIS CT ON CT.CODIGOCONFIG = I.CODIGOCONFIG "
         "LEFT JOIN CFGCALCAUTOEXPORTSAL X ON X.CODIGOCONFIG = I.CODIGOCONFIG "
         "WHERE I.CODIGOCONFIG = :CODIGOCONFIG";
}

std::string TnMoxConstSqlCfgCalcAuto::GetSelectEmpresasRange() {
  // The text for %0:s follows "WHERE 1 = 1", so it must be empty or begin with AND. Companies
  // without an establishment or eSocial row still appear, with NULLs in those columns.
  return "SELECT EMP.CODIGOEMPRESA, EMP.NOMEEMPRESA, "
         "(SELECT MAX(C.FASEAMENTO) FROM ESOCIALCFG C WHERE C.CODIGOEMPRESA = EMP.CODIGOEMPRESA AND C.DATAINICIAL = "
         "(SELECT MAX(C2.DATAINICIAL) FROM ESOCIALCFG C2 WHERE C2.CODIGOEMPRESA = EMP.CODIGOEMPRESA)) AS FASEAMENTO, "
         "ES.CODIGOESTAB, ES.NOMEESTAB, ES.INSCRFEDERAL FROM EMPRESA EMP "
         "LEFT JOIN ESTAB ES ON ES.CODIGOEMPRESA = EMP.CODIGOEMPRESA AND ES.CODIGOESTAB = "
         "(SELECT MIN(E2.CODIGOESTAB) FROM ESTAB E2 WHERE E2.CODIGOEMPRESA = EMP.CODIGOEMPRESA) "
         "WHERE 1 = 1 %0:s ORDER BY EMP.CODIGOEMPRESA";
}

std::string TnMoxConstSqlCfgCalcAuto::GetSelectCfgCalcAutoInicialPeriodoCalculoBase() {
  // The placeholders are numbered because %1:s comes before %0:s in the text. Both take an empty
  // text or a condition beginning with AND, whereas %2:s and %3:s take bare values. The subquery
  // keeps the highest period code per company, competence and type: of periods 4 and 9, only 9 is
  // returned.
  return "SELECT PC.CODIGOEMPRESA, PC.CODIGOPERCALCULO, PC.DATAPGTO FROM PERIODOCALCULO PC "
         "WHERE 1 = 1 %1:s AND PC.COMPET = %2:s AND PC.CODIGOTIPOCALC = %3:s "
         "AND PC.CODIGOPERCALCULO = (SELECT MAX(PERC.CODIGOPERCALCULO) FROM PERIODOCALCULO PERC "
         "WHERE PERC.CODIGOEMPRESA = PC.CODIGOEMPRESA AND PERC.COMPET = PC.COMPET "
         "AND PERC.CODIGOTIPOCALC = PC.CODIGOTIPOCALC %0:s) "
         "ORDER BY PC.CODIGOEMPRESA, PC.CODIGOPERCALCULO";
}

std::string TnMoxConstSqlCfgCalcAuto::GetSelectCodPerCalcTipoCalcAtivo() {
  return "SELECT CODIGOTIPOCALC FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :CODIGOEMPRESA "
         "AND CODIGOPERCALCULO = :CODIGOPERCALCULO";
}


}  // namespace pl
