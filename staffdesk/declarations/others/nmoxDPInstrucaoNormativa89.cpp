/*
 * Builds the monthly payroll files of a range of months, as fixed-width text records, for the
 * companies picked on the panel. Executar leads through DoProcess to GerarArquivos, which gathers
 * payroll, vacation and termination events with one query, places each in the establishment of its
 * date and sorts them. A single pass over the sorted rows then writes the summary (.481), the
 * items (.482) and the workers (.491) of each establishment, and the event tables (.497) follow
 * from the events met on the way. The pass depends on that sort order, because files, worker lines
 * and totals change when a key changes. Files get their final names after the whole run has been
 * written, and an exception discards them and becomes a message.
 */
#include "staffdesk/declarations/others/nmoxDPInstrucaoNormativa89.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Cp1252.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Enums.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FileStreamNotUnicode.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/files/FileUtils.h"
#include "platform/files/detail/TempFile.h"
#include "platform/screens/Painel.h"

namespace staffdesk {

namespace {

using pl::TnTipoValor;

// The aliases are the keys by which Item, Param and Inteiro fetch the values further down, so an
// alias renamed here has to be renamed there too.
const pl::ParamItemDef kForm[] = {
    {.Alias = "DataIni", .Caption = "Competência Inicial", .Dicionario = "DICDATAMESANO",
     .Hint = "Data Inicial p/ Instrução Normativa 89", .Tipo = TnTipoValor::MesAno},
    {.Alias = "DataFin", .Caption = "Competência Final", .Dicionario = "DICDATAMESANO",
     .Hint = "Data Final p/ Instrução Normativa 89", .Tipo = TnTipoValor::MesAno},
    {.Alias = "CodigoGrupoProc", .Caption = "Grupo Processamento", .Dicionario = "CodigoGrupoProc",
     .Consult = "nmoxDCGrupoProcessam", .Hint = "Código do Grupo de Processamento", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "Empresas", .Caption = "Empresas", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Hint = "Empresas p/ Instrução Normativa 89", .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pResponsavel", .Caption = "Responsável", .Dicionario = "CODIGOCONT", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "PastaArq", .Caption = "Pasta Exportação Arquivos", .Dicionario = "DICDIRETORIO",
     .Hint = "Pasta Exportação Arquivos da Instrução Normativa 89", .Tipo = TnTipoValor::Texto},
};

// A code or value that does not fit its field: the run stops.
class EPortaria42 : public pl::Exception {
 public:
  using pl::Exception::Exception;
};

// The readers below turn a null column into 0 or an empty text. Where null has to differ from
// zero, as for a job, a ceiling or a dismissal date, the caller asks Nulo first.
bool Nulo(const pl::TnClientDataSet& ds, int i) { return ds.Fields(i)->IsNull(); }
int I(const pl::TnClientDataSet& ds, int i) { return Nulo(ds, i) ? 0 : ds.Fields(i)->AsInteger(); }
std::int64_t I64(const pl::TnClientDataSet& ds, int i) { return Nulo(ds, i) ? 0 : ds.Fields(i)->AsLargeInt(); }
double F(const pl::TnClientDataSet& ds, int i) { return Nulo(ds, i) ? 0.0 : ds.Fields(i)->AsFloat(); }
pl::TDateTime D(const pl::TnClientDataSet& ds, int i) { return Nulo(ds, i) ? 0 : ds.Fields(i)->AsDateTime(); }
std::string S(const pl::TnClientDataSet& ds, int i) { return Nulo(ds, i) ? std::string() : ds.Fields(i)->AsString(); }

// Zero-filled to the width; a longer number whole (never cut).
std::string Zeros(std::int64_t n, int largura) {
  const std::string s = std::to_string(n);
  // 12 in four positions gives 0012, while 12345 in four stays 12345. Record fields are therefore
  // checked by the codigo lambda of GerarArquivos before they come here.
  return static_cast<int>(s.size()) >= largura ? s : pl::PreencherEsquerda(s, largura, "0");
}

// The text cut to its width (in characters of the code page) and padded on
// the right with blanks.
std::string Texto(const std::string& s, int largura) {
  // The cut is made on the single-byte form, where one byte is one character. Cutting the UTF-8
  // text could split an accented letter and would count it as two positions. After the resize the
  // text is never longer than the width, so the padding count cannot go below zero.
  std::string b = pl::Utf8ToCp1252(s);
  if (static_cast<int>(b.size()) > largura) b.resize(largura);
  b.append(largura - b.size(), ' ');
  return pl::Cp1252ToUtf8(b);
}

// The digits of a text as a number (0 when none).
std::int64_t Digitos(const std::string& s) {
  std::string d = pl::LimparStrToInteger(s);
  // A 64-bit integer holds any number of 18 digits but not every one of 19, so a longer text keeps
  // its last 18 digits.
  if (d.size() > 18) d = d.substr(d.size() - 18);
  std::int64_t n = 0;
  return !d.empty() && pl::TryStrToInt64(d, n) ? n : 0;
}

// One event of one contract, whichever of the three sources it came from. The query delivers estab
// as 0 and transf as null; GerarArquivos fills both from the establishment history. perCompl
// matters only for calculation type 7.
struct TLinha {
  int empresa = 0, estab = 0, contrato = 0, perCompl = 0, tipoFolha = 0, evento = 0, tipoEvento = 0, tabINSS = 0;
  pl::TDateTime compet = 0, pgto = 0, transf = 0;
  double valor = 0, base = 0, refer = 0, inss = 0, irrf = 0;
  std::string descr;
};

// Columns are read by position, so the 17 columns of each part of kSqlPrincipal must keep this
// order. A column added in the middle of one part would shift all the fields after it.
TLinha Ler(const pl::TnClientDataSet& ds) {
  TLinha r;
  r.empresa = I(ds, 0);
  r.estab = I(ds, 1);
  r.contrato = I(ds, 2);
  r.perCompl = I(ds, 3);
  r.tipoFolha = I(ds, 4);
  r.compet = D(ds, 5);
  r.pgto = D(ds, 6);
  r.evento = I(ds, 7);
  r.valor = F(ds, 8);
  r.base = F(ds, 9);
  r.refer = F(ds, 10);
  r.descr = S(ds, 11);
  r.inss = F(ds, 12);
  r.irrf = F(ds, 13);
  r.tipoEvento = I(ds, 14);
  r.transf = D(ds, 15);
  r.tabINSS = I(ds, 16);
  return r;
}

// One output file of the run, written under a temporary name of its own
// beside it (never a fixed NAME.tmp a link could be planted at).
class TArquivo {
 public:
  // caminho_ is declared before temp_ and so is initialized first; temp_ can then be built from it
  // after the move. Swapping the two members would hand temp_ an unset path. The temporary's own
  // stream is closed before the text stream opens the same file.
  explicit TArquivo(std::string caminho) : caminho_(std::move(caminho)), temp_(caminho_) {
    temp_.FecharStream();
    stream_ = std::make_unique<pl::TnFileStreamNotUnicode>(temp_.Temporario(), pl::fmOpenReadWrite);
  }
  void Gravar(const std::string& registro) { stream_->Write(registro + "\r\n"); }
  void Fechar() {
    // Can be called again without effect, since the stream is dropped after the first close.
    // Concluir relies on this, because GerarArquivos has already closed the file by then.
    if (stream_) stream_->Close();
    stream_.reset();
  }
  // Gives the file its name.
  void Concluir() {
    Fechar();
    temp_.Concluir();
  }
  // Swallows its own failures so that the clean-up loop in the catch block of GerarArquivos
  // reaches the remaining files and the original error is still the one reported.
  void Descartar() noexcept {
    try {
      stream_.reset();
      temp_.Descartar();
    } catch (...) {
    }
  }

 private:
  std::string caminho_;
  pl::files_detail::ArquivoTemporario temp_;
  std::unique_ptr<pl::TnFileStreamNotUnicode> stream_;
};

// An event used by at least one item of an establishment, kept for the .497 file with the
// description of the first row that brought it.
struct TEvento {
  int empresa, estab, evento;
  std::string descr;
};

// The %...% marks are filled in by TextoPrincipal. Vacation and termination rows carry the fixed
// types 50 and 60 where payroll has its calculation type, and the tipoFolha lambda tells them
// apart by these numbers. ORIGEMDADODIRF must be 1 for payroll and termination and 2 for vacation.
// A vacation that only ends inside the interval also comes in, but is dated by its first day.
const char* const kSqlPrincipal =
    // payroll
    "SELECT FPC.CODIGOEMPRESA, 0, FPC.CODIGOFUNCCONTR, COALESCE(PC.CODIGOPERCALCCOMPL, 0), "
    "CAST(PC.CODIGOTIPOCALC AS INTEGER), PC.COMPET, FPC.DATAPGTOFOLHA, CE.CODIGOEVENTO, CE.VALOREVENTO, "
    "CE.BASEEVENTO, CE.REFEREVENTO, E.DESCREVENTO, %INSS(CE)%, %IRRF(CE)%, E.TIPOEVENTO, CAST(NULL AS DATE), "
    "TC.CODIGOTABINSS "
    "FROM PERIODOCALCULO PC "
    "JOIN FUNCPERCALCULO FPC ON FPC.CODIGOEMPRESA = PC.CODIGOEMPRESA AND FPC.CODIGOPERCALCULO = PC.CODIGOPERCALCULO "
    "AND PC.DATAFINALFOLHA >= FPC.DATALOCAL "
    "JOIN CALCULOEVENTO CE ON CE.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND CE.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO "
    "AND CE.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR "
    "JOIN EVENTO E ON E.CODIGOEVENTO = CE.CODIGOEVENTO "
    "JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR "
    "JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR "
    "WHERE PC.COMPET BETWEEN %INI% AND %FIN% AND (E.TIPOEVENTO IN (1, 2, 3) OR E.CODIGOEVENTO = %5020%) "
    "AND E.ORIGEMDADODIRF = 1%EMP(FPC)% "
    "UNION ALL "
    // vacation
    "SELECT FE.CODIGOEMPRESA, 0, FE.CODIGOFUNCCONTR, 0, 50, RF.DATAINICIALFERIAS, RF.DATAPGTO, "
    "FE.CODIGOEVENTO, FE.VALOREVENTO, FE.BASEEVENTO, FE.REFEREVENTO, E.DESCREVENTO, %INSS(FE)%, %IRRF(FE)%, "
    "E.TIPOEVENTO, CAST(NULL AS DATE), TC.CODIGOTABINSS "
    "FROM FERIASEVENTO FE "
    "JOIN RECIBOFERIAS RF ON RF.CODIGOEMPRESA = FE.CODIGOEMPRESA AND RF.CODIGOFUNCCONTR = FE.CODIGOFUNCCONTR "
    "AND RF.DATAINICIAL = FE.DATAINICIAL AND RF.DATAINICIALFERIAS = FE.DATAINICIALFERIAS "
    "JOIN EVENTO E ON E.CODIGOEVENTO = FE.CODIGOEVENTO "
    "JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = FE.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = FE.CODIGOFUNCCONTR "
    "JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR "
    "WHERE (RF.DATAINICIALFERIAS BETWEEN %INI% AND %FIN% OR RF.DATAFINALFERIAS BETWEEN %INI% AND %FIN%) "
    "AND (RF.DATAPGTO >= F.DATATRANSFEMP OR F.DATATRANSFEMP IS NULL) "
    "AND (E.TIPOEVENTO IN (1, 2, 3) OR E.CODIGOEVENTO = %5020%) AND E.ORIGEMDADODIRF = 2%EMP(FE)% "
    "UNION ALL "
    // termination
    "SELECT REV.CODIGOEMPRESA, 0, REV.CODIGOFUNCCONTR, 0, 60, R.DATARESC, R.DATAPGTORESC, "
    "REV.CODIGOEVENTO, REV.VALOREVENTO, REV.BASEEVENTO, REV.REFEREVENTO, E.DESCREVENTO, %INSS(REV)%, "
    "%IRRF(REV)%, E.TIPOEVENTO, CAST(NULL AS DATE), TC.CODIGOTABINSS "
    "FROM RESCISAOEVENTO REV "
    "JOIN RESCISAO R ON R.CODIGOEMPRESA = REV.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = REV.CODIGOFUNCCONTR "
    "AND R.COMPLEMENTAR = REV.COMPLEMENTAR "
    "JOIN EVENTO E ON E.CODIGOEVENTO = REV.CODIGOEVENTO "
    "JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = REV.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = REV.CODIGOFUNCCONTR "
    "JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR "
    "WHERE R.DATARESC BETWEEN %INI% AND %FIN% AND (E.TIPOEVENTO IN (1, 2, 3) OR E.CODIGOEVENTO = %5020%) "
    "AND E.ORIGEMDADODIRF = 1%EMP(REV)% "
    "ORDER BY 1, 3, 6, 5, 8";

void Trocar(std::string& s, const std::string& de, const std::string& para) {
  // The search resumes after the inserted text, so a replacement that contains the mark itself
  // cannot loop forever.
  for (auto p = s.find(de); p != std::string::npos; p = s.find(de, p + para.size())) s.replace(p, de.size(), para);
}

// Builds the event value times the sum of three incidence columns of EVENTO, with nulls as 0. A
// value of 1000.00 with incidences 1, 0 and null gives 1000.00; with all three at 0 the event adds
// nothing to the total.
std::string Incidencias(const std::string& a, const char* c1, const char* c2, const char* c3) {
  const std::string v = "COALESCE(" + a + ".VALOREVENTO, 0)";
  return "(" + v + " * COALESCE(E." + c1 + ", 0) + " + v + " * COALESCE(E." + c2 + ", 0) + " + v +
         " * COALESCE(E." + c3 + ", 0))";
}

std::string TextoPrincipal(pl::TDateTime ini, pl::TDateTime fin, const std::string& empresas) {
  std::string s = kSqlPrincipal;
  for (const char* a : {"CE", "FE", "REV"}) {
    Trocar(s, std::string("%INSS(") + a + ")%", Incidencias(a, "INSSMENSAL", "INSS13", "INSSFERIAS"));
    Trocar(s, std::string("%IRRF(") + a + ")%", Incidencias(a, "IRRFMENSAL", "IRRF13", "IRRFFERIAS"));
  }
  // Payroll filters on the alias FPC although its incidences use CE, hence the second list of
  // aliases. The mark stands directly after a finished condition, so the filter text has to bring
  // its own AND.
  for (const char* a : {"FPC", "FE", "REV"}) {
    const std::string c = pl::FilterInterval(std::string(a) + ".CODIGOEMPRESA", empresas);
    Trocar(s, std::string("%EMP(") + a + ")%", c);
  }
  Trocar(s, "%INI%", pl::ValorParaSQL(pl::Variant::FromDate(ini)));
  Trocar(s, "%FIN%", pl::ValorParaSQL(pl::Variant::FromDate(fin)));
  Trocar(s, "%5020%", pl::ValorParaSQL(pl::Variant(5020)));
  return s;
}

// Whether anything was calculated in the interval: a payroll's results,
// a vacation receipt or a termination of the companies.
bool HaCalculo(pl::TDateTime ini, pl::TDateTime fin, const std::string& empresas) {
  const std::string i = pl::ValorParaSQL(pl::Variant::FromDate(ini));
  const std::string f = pl::ValorParaSQL(pl::Variant::FromDate(fin));
  const std::string consultas[] = {
      "SELECT COUNT(*) FROM PERIODOCALCULO PC WHERE PC.COMPET BETWEEN " + i + " AND " + f +
          pl::FilterInterval("PC.CODIGOEMPRESA", empresas) +
          " AND EXISTS (SELECT 1 FROM CALCULOEVENTO CE WHERE CE.CODIGOEMPRESA = PC.CODIGOEMPRESA AND "
          "CE.CODIGOPERCALCULO = PC.CODIGOPERCALCULO)",
      "SELECT COUNT(*) FROM RECIBOFERIAS RF WHERE RF.DATAINICIALFERIAS BETWEEN " + i + " AND " + f +
          pl::FilterInterval("RF.CODIGOEMPRESA", empresas),
      "SELECT COUNT(*) FROM RESCISAO R WHERE R.DATARESC BETWEEN " + i + " AND " + f +
          pl::FilterInterval("R.CODIGOEMPRESA", empresas),
  };
  // The queries run one at a time and stop at the first that finds something, so a payroll result
  // spares the other two.
  for (const std::string& sql : consultas) {
    auto ds = pl::ExecutarSQL(sql);
    if (!ds->Eof() && ds->Fields(0)->AsInteger() > 0) return true;
  }
  return false;
}

// A stored query opened on its first use and re-opened afterwards.
class TConsulta {
 public:
  explicit TConsulta(const char* nome) : nome_(nome) {}
  // The same dataset is refilled on each call, so what the returned reference shows lasts only
  // until the next Abrir. Callers copy the value out at once into their own maps.
  pl::TnClientDataSet& Abrir(const pl::Variant& valores) {
    if (!ds_)
      ds_ = pl::ExecutarSQL(nome_, valores);
    else
      pl::RefreshSQL(*ds_, valores);
    ds_->First();
    return *ds_;
  }

 private:
  const char* nome_;
  std::unique_ptr<pl::TnClientDataSet> ds_;
};

pl::Variant Dt(pl::TDateTime d) { return pl::Variant::FromDate(d); }

}  // namespace

TnmoxDPInstrucaoNormativa89::TnmoxDPInstrucaoNormativa89() = default;
TnmoxDPInstrucaoNormativa89::~TnmoxDPInstrucaoNormativa89() = default;

void TnmoxDPInstrucaoNormativa89::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                   const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "110 Arquivos";
  a.SetCaption("Portaria INSS/DIREP nº 42");
  a.MenuIndex = 60;
}

std::span<const pl::ParamItemDef> TnmoxDPInstrucaoNormativa89::FormParams() const { return kForm; }

void TnmoxDPInstrucaoNormativa89::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  TnDMDeclaracao::DepoisConfigurar(form);
  AjustarEmpresasPeloGrupo(true);
  // The folder of the last run goes back to the panel; an empty one leaves the panel's value
  // alone.
  if (!FPastaArq.empty()) SetControlValues("PastaArq", FPastaArq);
}

void TnmoxDPInstrucaoNormativa89::npqDovodOrozaParamChange(pl::TnpqParamItem& item) {
  TnDMDeclaracao::npqDovodOrozaParamChange(item);
  // The companies depend on the processing group, so a change of group adjusts them again. The
  // base class handles the change first.
  if (pl::SameText(item.Alias, "CodigoGrupoProc")) AjustarEmpresasPeloGrupo(true);
}

void TnmoxDPInstrucaoNormativa89::Refresh() {
  TnDMDeclaracao::Refresh();
  AjustarEmpresasPeloGrupo(false);
}

void TnmoxDPInstrucaoNormativa89::ValidarDado() {
  TnDMDeclaracao::ValidarDado();
  const pl::TDateTime ini = Item("DataIni").AsDate();
  const pl::TDateTime fin = Item("DataFin").AsDate();
  // With both dates empty the complaint falls on DataFin. With only the start empty this test
  // passes, because fin < ini is tried only for a filled start, and the next one points to
  // DataIni.
  if (fin <= 0 || (ini > 0 && fin < ini))
    throw pl::EnParam(Item("DataFin"), "Data final não pode ser menor que a data inicial!");
  if (ini <= 0) throw pl::EnParam(Item("DataIni"), "Data Inicial não pode ser vazia!");
  if (pl::Trim(Param("PastaArq")).empty())
    throw pl::EnParam(Item("PastaArq"), "Favor Informar a Pasta de Geração do Arquivo!");
}

void TnmoxDPInstrucaoNormativa89::Executar() {
  TnDMDeclaracao::Executar();
  DoProcess();
}

void TnmoxDPInstrucaoNormativa89::PrepararPasta() {
  CriarPastaDeclaracao(Param("PastaArq"));
  // Stored after the folder call, so if that throws the field keeps its earlier value.
  FPastaArq = Param("PastaArq");
}

void TnmoxDPInstrucaoNormativa89::DoProcess() {
  PrepararPasta();
  {
    // The query only proves that the person responsible is registered; none of its columns is used
    // afterwards. Without a row the run stops here, before any event is read.
    auto c = pl::ExecutarSQL(
        "Select C.CodigoCont, C.TipoInscr from Contador C where C.CodigoCont = :pResponsavel order by 1",
        pl::VarArrayOf({Inteiro("pResponsavel")}));
    if (c->Eof())
      throw pl::Exception(pl::Format("Falta informar o responsável pela entrega %0:s!", {"da Portaria INSS/DIREP nº 42"}));
  }
  GerarArquivos(Item("DataIni").AsDate(), Item("DataFin").AsDate(), Inteiro("CodigoGrupoProc"),
                pl::Trim(Param("Empresas")));
}

std::string TnmoxDPInstrucaoNormativa89::Data(pl::TDateTime d) {
  // An absent date still takes eight positions, so the fields after it stay in their columns.
  if (d <= 0) return "00000000";
  return pl::FormatDateTime("ddmmyyyy", d);
}

// Amounts are written in cents without a separator, always in 17 positions; a minus sign uses one
// of them, leaving 16 digits. 1500.50 becomes 00000000000150050 and -12.34 becomes
// -0000000000001234. The sign is decided after rounding, so -0.001 is written as plain zeros. An
// amount too wide throws instead of being cut, which ends the run.
std::string TnmoxDPInstrucaoNormativa89::Valor(double v) {
  const double c = pl::RoundValor(v * 100.0, 0);
  const auto centavos = static_cast<std::int64_t>(std::llround(std::fabs(c)));
  std::string d = std::to_string(centavos);
  const bool negativo = c < 0 && centavos != 0;
  const std::size_t largura = negativo ? 16 : 17;
  if (d.size() > largura) throw EPortaria42("O valor " + pl::FloatToStrFixed(v, 2) + " não cabe em 17 posições");
  return (negativo ? "-" : "") + pl::PreencherEsquerda(d, static_cast<int>(largura), "0");
}

void TnmoxDPInstrucaoNormativa89::GerarArquivos(pl::TDateTime competIni, pl::TDateTime competFin, int /*grupo*/,
                                                const std::string& /*empresas*/) {
  // the group and the companies are read from the panel again
  const std::string empresas = EmpresasDaSelecao();
  // The interval is widened to whole months, so terminations and vacations on any day of the first
  // or last month are included.
  const pl::TDateTime ini = pl::StartOfTheMonth(competIni);
  const pl::TDateTime fin = pl::EndOfTheMonth(competFin);
  const std::string pasta = Param("PastaArq");

  std::vector<std::unique_ptr<TArquivo>> arquivos;  // every file of the run
  // Company 12 and establishment 3 with .481 give the name 00120003.481. The vector owns the file,
  // and the pointer returned stays valid when the vector grows, because only the unique_ptr is
  // moved.
  auto novo = [&](int empresa, int estab, const char* ext) {
    arquivos.push_back(
        std::make_unique<TArquivo>(CaminhoDeclaracao(pasta, Zeros(empresa, 4) + Zeros(estab, 4) + ext)));
    return arquivos.back().get();
  };
  try {
    TConsulta periodo("PeriodoCalculo15"),
        faixa("FaixaINSS05");
    // the job histories of the companies, read once, by start
    std::map<std::pair<int, int>, std::vector<std::pair<pl::TDateTime, std::int64_t>>> historicoCargos;
    {
      // The order by start date matters: the job look-up below walks the list and keeps the last
      // entry that had already begun. A null job is stored as -1, which later counts as not found.
      auto fc = pl::ExecutarSQL("SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FC.DATAINICIAL, FC.CODIGOCARGO "
                                "FROM FUNCCARGO FC WHERE 1 = 1" +
                                pl::FilterInterval("FC.CODIGOEMPRESA", empresas) + " ORDER BY 1, 2, 3");
      for (fc->First(); !fc->Eof(); fc->Next())
        historicoCargos[{I(*fc, 0), I(*fc, 1)}].emplace_back(D(*fc, 2), Nulo(*fc, 3) ? -1 : I64(*fc, 3));
    }
    // the establishment-history starts of the companies, read once (what
    // "FuncLocal14" gives per contract: the start after a date)
    std::map<std::pair<int, int>, std::vector<pl::TDateTime>> transferencias;
    // Runs parallel to transferencias: position k of both lists comes from the same history row,
    // so they must be filled together.
    std::map<std::pair<int, int>, std::vector<int>> estabsHist;
    {
      // Sorted by start date within the contract, as the binary searches over these lists need.
      auto fl = pl::ExecutarSQL(
          "SELECT FL.CODIGOEMPRESA, FL.CODIGOFUNCCONTR, FL.DATATRANSF, FL.CODIGOESTAB FROM FUNCLOCAL FL WHERE 1 = 1" +
          pl::FilterInterval("FL.CODIGOEMPRESA", empresas) + " ORDER BY 1, 2, 3");
      for (fl->First(); !fl->Eof(); fl->Next()) {
        transferencias[{I(*fl, 0), I(*fl, 1)}].push_back(D(*fl, 2));
        estabsHist[{I(*fl, 0), I(*fl, 1)}].push_back(I(*fl, 3));
      }
    }
    // The workers of the companies, read once: the columns "Funcionario18"
    // gives per contract, with the company in front.
    auto trabalhadores = pl::ExecutarSQL(
        "SELECT F.CODIGOFUNCCONTR, P.CPFFUNC, CASE WHEN P.PISFUNC IS NULL OR P.PISFUNC = '' THEN '000.00000.00.0' "
        "ELSE P.PISFUNC END AS PISFUNC, P.NOMEFUNC, P.DATANASC, P.GRAUINSTR, CASE WHEN F.DATADEM <= " +
        pl::ValorParaSQL(pl::Variant::FromDate(fin)) +
        " THEN F.DATADEM ELSE NULL END AS DATADEM, P.SEXO, F.DATAADM, P.PISFUNC AS NIT, F.CODIGOEMPRESA "
        "FROM FUNCCONTRATO F JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA WHERE 1 = 1" +
        pl::FilterInterval("F.CODIGOEMPRESA", empresas));
    // Maps company and contract to the record number in trabalhadores, so the pass can jump to a
    // worker instead of running a query for each contract.
    std::map<std::pair<int, int>, int> linhaFunc;
    for (trabalhadores->First(); !trabalhadores->Eof(); trabalhadores->Next())
      linhaFunc[{I(*trabalhadores, 10), I(*trabalhadores, 0)}] = trabalhadores->RecNo();
    // The event rows, each in the establishment-history row in force at its
    // DataCompet (the latest start on or before it; before the first row, the
    // first), sorted by company, establishment, contract, DataCompet,
    // TipoFolha and event; a contract without history gives no row.
    std::vector<TLinha> linhas;
    std::size_t linhasLidas = 0;  // event rows before the establishment history
    {
      auto ds = pl::ExecutarSQL(TextoPrincipal(ini, fin, empresas));
      linhasLidas = static_cast<std::size_t>(ds->RecordCount());
      linhas.reserve(linhasLidas);
      for (ds->First(); !ds->Eof(); ds->Next()) {
        TLinha r = Ler(*ds);
        const auto it = transferencias.find({r.empresa, r.contrato});
        // Dropped here but already counted in linhasLidas, which lets the closing message tell
        // rows without history from no rows at all.
        if (it == transferencias.end() || it->second.empty()) continue;
        auto p = std::upper_bound(it->second.begin(), it->second.end(), r.compet);
        // upper_bound finds the first start after the date, so the row in force is the one before
        // it. With starts on the 1st and the 15th, an event of the 10th takes the first row and
        // one of the 15th the second. An event earlier than both would give position -1, hence the
        // fallback to 0.
        const std::size_t k = p == it->second.begin() ? 0 : static_cast<std::size_t>(p - it->second.begin()) - 1;
        r.transf = it->second[k];
        r.estab = estabsHist[{r.empresa, r.contrato}][k];
        linhas.push_back(std::move(r));
      }
    }
    // Sorting by establishment right after company lets each set of files be opened once and
    // closed for good; an establishment that came back later would open the same names again.
    // Equal keys keep the order of the query.
    std::stable_sort(linhas.begin(), linhas.end(), [](const TLinha& a, const TLinha& b) {
      return std::tie(a.empresa, a.estab, a.contrato, a.compet, a.tipoFolha, a.evento) <
             std::tie(b.empresa, b.estab, b.contrato, b.compet, b.tipoFolha, b.evento);
    });
    // The first history start strictly after the given date, or 0 when the contract has no later
    // one.
    auto ProximaTransf = [&](int empresa, int contrato, pl::TDateTime depois) -> pl::TDateTime {
      const auto it = transferencias.find({empresa, contrato});
      if (it == transferencias.end()) return 0;
      const auto p = std::upper_bound(it->second.begin(), it->second.end(), depois);
      return p == it->second.end() ? 0 : *p;
    };

    auto contexto = [](int empresa, int estab) {
      return "empresa " + std::to_string(empresa) + ", estabelecimento " + std::to_string(estab);
    };
    // Formats a code for a fixed-width field and refuses a negative or too wide one, since a
    // longer number would push all later fields of the record out of place. 12 in three positions
    // gives 012; 1234 in three throws, naming the file, the field and the establishment.
    auto codigo = [&](std::int64_t valor, int largura, const char* arquivo, const char* campo, int empresa,
                      int estab) {
      if (static_cast<int>(std::to_string(valor).size()) > largura || valor < 0)
        throw EPortaria42(std::string("Arquivo ") + arquivo + ": o campo " + campo + " não comporta o código " +
                          std::to_string(valor) + " (" + contexto(empresa, estab) + ")");
      return Zeros(valor, largura);
    };

    // look-ups kept for the run: a ceiling per table and month, a job per
    // contract and establishment-history row
    std::map<std::pair<int, pl::TDateTime>, double> tetos;
    std::map<std::tuple<int, int, pl::TDateTime>, std::int64_t> cargos;
    std::map<std::pair<int, int>, int> tiposCompl;  // (company, period) -> calculation type, -1 not found
    std::set<std::string> avisados;
    // Each distinct text is shown once. The same row can raise it twice, because tipoFolha is
    // called for the row itself and again when the previous row looks ahead to it.
    auto aviso = [&](const std::string& texto) {
      if (avisados.insert(texto).second) MsgTree(pl::ntMsgAviso, texto);
    };
    // Gives the one-character payroll type of the records: 1 for monthly types, 2 for the 13th
    // salary, 3 for vacation and 4 for the rest, termination (60) included. Type 7 is a complement
    // and takes the kind of the period it completes, looked up once per company and period. A
    // period not found is kept as -1, so it is not queried again.
    auto tipoFolha = [&](const TLinha& r) -> char {
      switch (r.tipoFolha) {
        case 1: case 2: case 3: case 4: case 5: case 6: case 8: return '1';
        case 20: case 21: case 23: return '2';
        case 50: return '3';
        case 7: {
          auto chave = std::make_pair(r.empresa, r.perCompl);
          auto it = tiposCompl.find(chave);
          if (it == tiposCompl.end()) {
            pl::TnClientDataSet& p = periodo.Abrir(pl::VarArrayOf({r.empresa, r.perCompl}));
            it = tiposCompl.emplace(chave, p.Eof() ? -1 : I(p, 0)).first;
          }
          const int t = it->second;
          if (t == 20 || t == 21) return '2';
          if ((t >= 1 && t <= 6) || t == 8) return '1';
          aviso("Folha complementar sem período complementado de folha mensal ou de 13º salário: declarada como "
                "folha mensal (empresa " + std::to_string(r.empresa) + ", contrato " + std::to_string(r.contrato) +
                ", competência " + pl::FormatDateTime("mm/yyyy", r.compet) + ")");
          return '1';
        }
        default: return '4';
      }
    };

    // termination test per contract and month: the terminations of the
    // range read once (the same rows "Rescisao11" gives per contract and month)
    std::set<std::tuple<int, int, pl::TDateTime>> rescisoes;
    {
      // Each termination is stored under the first day of its month, so that it can be compared
      // with an event of any day of that month.
      auto r = pl::ExecutarSQL("SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.DATARESC FROM RESCISAO R "
                               "WHERE R.DATARESC BETWEEN " +
                               pl::ValorParaSQL(pl::Variant::FromDate(ini)) + " AND " +
                               pl::ValorParaSQL(pl::Variant::FromDate(fin)) +
                               pl::FilterInterval("R.CODIGOEMPRESA", empresas));
      for (r->First(); !r->Eof(); r->Next())
        rescisoes.insert({I(*r, 0), I(*r, 1), pl::StartOfTheMonth(D(*r, 2))});
    }
    auto rescindiu = [&](const TLinha& r) {
      return rescisoes.count({r.empresa, r.contrato, pl::StartOfTheMonth(r.compet)}) > 0;
    };

    // The keys of the last row that was written. Rows skipped for a termination do not change
    // them, so an establishment with nothing but skipped rows gets no files.
    int ultEmpresa = 0, ultEstab = 0, ultContrato = 0;
    TArquivo *a481 = nullptr, *a482 = nullptr, *a491 = nullptr;
    double totINSS = 0, totIRRF = 0;
    std::int64_t base5020 = 0, refer5020 = 0;
    std::vector<TEvento> eventos;
    std::set<std::string> chavesEventos;

    std::size_t pos = 0;
    while (pos < linhas.size()) {
      const TLinha& r = linhas[pos];
      const char tipo = tipoFolha(r);
      // In a month with a termination the contract is declared through its type 4 rows alone; its
      // payroll, 13th salary and vacation rows of that month are left out. Rows of one group share
      // contract, date and type, so they are skipped together and no half-filled total is left
      // behind.
      if (rescindiu(r) && tipo != '4') {
        ++pos;
        continue;
      }
      if (r.empresa != ultEmpresa || r.estab != ultEstab) {
        if (a481) {
          a481->Fechar();
          a482->Fechar();
          a491->Fechar();
        }
        a481 = novo(r.empresa, r.estab, ".481");
        a482 = novo(r.empresa, r.estab, ".482");
        a491 = novo(r.empresa, r.estab, ".491");
      }
      const std::string contrato =
          codigo(r.contrato, 12, ".481/.482/.491", "contrato", r.empresa, r.estab);
      // Events from 5000 up are not payroll items: they write no .482 line and add nothing to the
      // totals. Of these, only 5020 is used; the whole part of its base and reference goes to the
      // summary line of the group. If the group has several 5020 rows, the last one counts.
      if (r.evento >= 5000) {
        if (r.evento == 5020) {
          base5020 = static_cast<std::int64_t>(std::trunc(r.base));
          refer5020 = static_cast<std::int64_t>(std::trunc(r.refer));
        }
      } else {
        totINSS += r.inss;
        totIRRF += r.irrf;
        // The item record has 44 positions: type 1, contract 12, date 8, event 3, value 17 and
        // three one-letter flags. Event type 1 is written as P and the others as D; the two S/N
        // flags tell whether the row adds a positive amount to the IRRF and INSS totals.
        std::string l;
        l += tipo;
        l += contrato;
        l += Data(r.compet);
        l += codigo(r.evento, 3, ".482 (itens da folha)", "código do evento", r.empresa, r.estab);
        l += Valor(r.valor);
        l += r.tipoEvento == 1 ? 'P' : 'D';
        l += r.irrf > 0 ? 'S' : 'N';
        l += r.inss > 0 ? 'S' : 'N';
        a482->Gravar(l);
        // The fixed-width key lets an event enter the .497 list once per establishment, however
        // many contracts have it.
        const std::string chave = Zeros(r.empresa, 4) + Zeros(r.estab, 4) + Zeros(r.evento, 3);
        if (chavesEventos.insert(chave).second) eventos.push_back({r.empresa, r.estab, r.evento, r.descr});
      }
      // One worker line per contract and establishment, written at the first row kept for it. A
      // worker who changes establishment within the interval appears in the files of both.
      if (r.empresa != ultEmpresa || r.estab != ultEstab || r.contrato != ultContrato) {
        const auto fit = linhaFunc.find({r.empresa, r.contrato});
        if (fit == linhaFunc.end())
          throw EPortaria42("Contrato " + std::to_string(r.contrato) + " não encontrado (" +
                            contexto(r.empresa, r.estab) + ")");
        pl::TnClientDataSet& f = *trabalhadores;
        f.SetRecNo(fit->second);
        std::string l = Data(D(f, 8));
        l += contrato;
        l += "   ";
        l += pl::PreencherEsquerda(pl::Trim(S(f, 1)).substr(0, 11), 11, "0");
        // A worker without PIS ends up with eleven zeros, as both the placeholder of the query and
        // the raw column in position 9 come down to the number 0.
        const std::string pis = pl::Trim(S(f, 2));
        l += Zeros(Digitos(pis == "000.00000.00.0" ? S(f, 9) : pis), 11).substr(0, 11);
        const std::int64_t grau = Digitos(S(f, 5));
        l += codigo(grau, 2, ".491 (trabalhadores)", "grau de instrução", r.empresa, r.estab);
        l += Texto(S(f, 3), 70);
        l += Data(D(f, 4));
        l += Data(r.transf);
        // The end of the worker's stay in this history row. A later row wins over the dismissal: a
        // next start on the 15th gives the 14th. Without either, the field is zeros, meaning still
        // there at the end of the interval.
        pl::TDateTime fim = 0;
        const pl::TDateTime proxima = ProximaTransf(r.empresa, r.contrato, r.transf);
        if (proxima > 0)
          fim = proxima - 1;
        else if (!Nulo(f, 6) && D(f, 6) <= fin)
          fim = D(f, 6);
        l += Data(fim);
        a491->Gravar(l);
      }
      ultEmpresa = r.empresa;
      ultEstab = r.estab;
      ultContrato = r.contrato;
      // Taken again at every row, so at the end of a group they hold the values of its last row;
      // the payment date of the summary is therefore that of the last event.
      const pl::TDateTime grupoPgto = r.pgto, grupoMes = pl::StartOfTheMonth(r.compet), grupoTransf = r.transf;
      const int grupoTab = r.tabINSS;

      ++pos;
      bool continua = false;
      if (pos < linhas.size()) {
        const TLinha& n = linhas[pos];
        // A group is one contract in one establishment with the same date and the same converted
        // type, so monthly types 1 and 4 of one date share a summary line. The date is compared by
        // day: vacations starting on the 5th and the 20th give two lines, both dated the first of
        // the month.
        continua = n.empresa == r.empresa && n.estab == r.estab && n.contrato == r.contrato &&
                   n.compet == r.compet && tipoFolha(n) == tipo;
      }
      if (continua) continue;

      // end of the group
      totIRRF = std::fabs(totIRRF);
      totINSS = std::fabs(totINSS);
      {
        // The INSS total is limited to the ceiling of the contract's table at the end of the
        // month: 950.00 against a ceiling of 800.00 is declared as 800.00. -1 marks a table
        // without a ceiling and leaves the total untouched, which 0 could not do, as it would cut
        // the total to nothing.
        const auto chave = std::make_pair(grupoTab, pl::EndOfTheMonth(grupoMes));
        auto it = tetos.find(chave);
        if (it == tetos.end()) {
          pl::TnClientDataSet& t = faixa.Abrir(pl::VarArrayOf({Dt(chave.second), grupoTab}));
          it = tetos.emplace(chave, !t.Eof() && !Nulo(t, 0) ? F(t, 0) : -1.0).first;
        }
        if (it->second >= 0 && it->second < totINSS) totINSS = it->second;
      }
      // Stays 0, written as 0000000, when no job had begun by the start of the establishment row
      // or the job found is null. The warning names the contract and the run goes on.
      std::int64_t cargoCodigo = 0;
      {
        const auto chave = std::make_tuple(r.empresa, r.contrato, grupoTransf);
        auto it = cargos.find(chave);
        if (it == cargos.end()) {
          // the job in force at the history row's start ("FuncCargo09")
          std::int64_t codigoCargo = -1;
          const auto h = historicoCargos.find({r.empresa, r.contrato});
          if (h != historicoCargos.end())
            for (const auto& [inicio, cod] : h->second)
              if (inicio <= grupoTransf) codigoCargo = cod;
          it = cargos.emplace(chave, codigoCargo).first;
        }
        if (it->second < 0)
          aviso("Cargo não encontrado: declarado como 0000000 (empresa " + std::to_string(r.empresa) +
                ", contrato " + std::to_string(r.contrato) + ", competência " +
                pl::FormatDateTime("mm/yyyy", grupoMes) + ")");
        else
          cargoCodigo = it->second;
      }
      // The summary record has 76 positions: type 1, contract 12, two dates of 8, job 7, base and
      // reference of event 5020 with 3 each, and IRRF and INSS with 17 each.
      std::string l;
      l += tipo;
      l += contrato;
      l += Data(grupoMes);
      l += Data(grupoPgto);
      l += codigo(cargoCodigo, 7, ".481 (resumo da folha)", "cargo", r.empresa, r.estab);
      l += codigo(base5020, 3, ".481 (resumo da folha)", "base do evento 5020", r.empresa, r.estab);
      l += codigo(refer5020, 3, ".481 (resumo da folha)", "referência do evento 5020", r.empresa, r.estab);
      l += Valor(totIRRF);
      l += Valor(totINSS);
      a481->Gravar(l);
      // Cleared for the next group; without this the amounts of one contract would run into the
      // following one.
      totINSS = totIRRF = 0;
      base5020 = refer5020 = 0;
    }

    // Events were collected contract by contract, so within an establishment they are not yet in
    // code order.
    std::stable_sort(eventos.begin(), eventos.end(), [](const TEvento& a, const TEvento& b) {
      return std::tie(a.empresa, a.estab, a.evento) < std::tie(b.empresa, b.estab, b.evento);
    });
    TArquivo* a497 = nullptr;
    int evEmpresa = -1, evEstab = -1;
    // Only events that became items are in the list, so an establishment whose rows are all 5000
    // or above has no .497 file. Each line has 56 positions: the first day of the interval, the
    // event code and 45 of description.
    for (const TEvento& e : eventos) {
      if (e.empresa != evEmpresa || e.estab != evEstab) {
        if (a497) a497->Fechar();
        a497 = novo(e.empresa, e.estab, ".497");
        evEmpresa = e.empresa;
        evEstab = e.estab;
      }
      a497->Gravar(Data(ini) + codigo(e.evento, 3, ".497 (tabela de eventos)", "código do evento", e.empresa, e.estab) +
                   Texto(e.descr, 45));
    }
    // All files are closed before the first one is renamed, so an error on closing any of them
    // comes while none has its final name.
    for (auto& a : arquivos) a->Fechar();
    for (auto& a : arquivos) a->Concluir();
    // Says what was written, or why nothing was: nothing calculated, no
    // calculated event the declaration takes, or no establishment history.
    const std::string intervalo =
        pl::FormatDateTime("mm/yyyy", ini) + " a " + pl::FormatDateTime("mm/yyyy", fin);
    // The order of the tests matters: rows read but no file points to the missing establishment
    // history, and only when no row was read does HaCalculo query whether anything was calculated
    // at all.
    if (arquivos.empty() && linhasLidas > 0)
      MsgTree(pl::ntMsgAviso,
              "Nenhum arquivo da Portaria INSS/DIREP nº 42 gerado: os contratos com eventos "
              "calculados de " +
                  intervalo + " não têm histórico de estabelecimento (local) nas empresas selecionadas.");
    else if (arquivos.empty() && HaCalculo(ini, fin, empresas))
      MsgTree(pl::ntMsgAviso,
              "Nenhum arquivo da Portaria INSS/DIREP nº 42 gerado: há cálculo de " + intervalo +
                  " nas empresas selecionadas, mas nenhum evento calculado de provento, desconto "
                  "ou o 5020 tem a origem do dado da DIRF marcada no cadastro do evento (1 na "
                  "folha e na rescisão, 2 nas férias).");
    else if (arquivos.empty())
      MsgTree(pl::ntMsgAviso,
              "Nenhum arquivo da Portaria INSS/DIREP nº 42 gerado: não há folha, férias nem "
              "rescisão calculadas de " +
                  intervalo + " para as empresas selecionadas.");
    else
      MsgTree(pl::ntMsgConfirmacao, "Geração da Portaria INSS/DIREP nº 42, Concluída! " + pasta + ": " +
                                        std::to_string(arquivos.size()) + " arquivo(s) gravado(s).");
  } catch (const std::exception& e) {
    // The exception ends here: the caller sees a normal return and the user sees the message. One
    // code that does not fit its field thus discards the files of all companies in the run.
    for (auto& a : arquivos) a->Descartar();
    MsgTree(pl::ntMsgErro, std::string("Processo concluído com falha: ") + e.what());
  }
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPInstrucaoNormativa89);
