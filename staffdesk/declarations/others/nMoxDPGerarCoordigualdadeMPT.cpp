/*
 * Builds Coordigualdade.csv in memory and writes it in one go, with one semicolon-separated line
 * for a salary row whose contract passes the filters. ValidarDado copies the form's parameters
 * into the F fields and GerarArquivo, started by Executar, reads them from there, so validation
 * has to run first. Three nested queries carry the data: the establishments, the salary rows of
 * each one, and the person behind each row's contract. The text stays in UTF-8 until the final
 * write, which converts it to the single-byte code page.
 */
#include "staffdesk/declarations/others/nMoxDPGerarCoordigualdadeMPT.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Cp1252.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/Progresso.h"

namespace staffdesk {

using pl::Variant;

namespace {

// The salary query keeps the rows of this event alone, so an employee without it in the period
// gets no line in the file.
constexpr int kEventoSalario = 5021;
const char* const kArquivo = "Coordigualdade.csv";

std::string Digitos(std::string_view s) {
  std::string r;
  for (char c : s)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

// A whole number with zeros on the left to the width; none gives zeros.
std::string Zeros(std::int64_t v, int largura) {
  // The sign is not counted in the width: -5 with width 2 gives "-05". A number longer than the
  // width is kept whole, so 123 with width 2 stays "123".
  std::string s = std::to_string(v < 0 ? -v : v);
  if (static_cast<int>(s.size()) < largura) s.insert(0, largura - s.size(), '0');
  return v < 0 ? "-" + s : s;
}

// Text without digits gives 0. The cut to 18 digits keeps stoll within 64 bits, since a 19-digit
// number may not fit. Zeros on the left are lost here and put back by Zeros: "01.234" becomes
// 1234, and width 5 makes it "01234" again.
std::int64_t NumeroDe(std::string_view digitos) {
  const std::string d = Digitos(digitos);
  return d.empty() ? 0 : std::stoll(d.substr(0, 18));
}

// Several stored grades share one code in the file: 2 to 4 give 1, and 11 to 13 give 9. Any other
// number, including the -1 passed for a blank or non-numeric grade, gives -1, which GerarArquivo
// writes as 0, the same code as grade 1.
int Escolaridade(int grau) {
  switch (grau) {
    case 1: return 0;
    case 2: case 3: case 4: return 1;
    case 5: return 2;
    case 6: return 3;
    case 7: return 4;
    case 8: return 5;
    case 9: return 6;
    case 10: return 7;
    case 11: case 12: case 13: return 9;
    default: return -1;
  }
}

// The first `n` characters of a UTF-8 text (the file's fields count
// characters of its single-byte code page).
std::string Cortar(const std::string& s, std::size_t n) {
  // i counts bytes and chars counts characters. Each round takes one leading byte and then the
  // continuation bytes after it (those of the form 10xxxxxx), so an accented letter is not split:
  // "São" cut to 2 gives "Sã", which is three bytes.
  std::size_t i = 0, chars = 0;
  while (i < s.size() && chars < n) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    ++chars;
  }
  return s.substr(0, i);
}

// Hours do not wrap at a day: 3725 seconds give "01:02:05" and 90000 seconds give "25:00:00".
std::string Decorrido(std::chrono::steady_clock::duration d) {
  const long long s = std::chrono::duration_cast<std::chrono::seconds>(d).count();
  char b[32];
  std::snprintf(b, sizeof b, "%02lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
  return b;
}

}  // namespace

// The aliases are the keys ValidarDado passes to Param, so a renamed alias has to change in both
// places.
const pl::ParamItemDef TnMoxDPGerarCoordigualdadeMPT::Form[] = {
    {.Alias = "pCodigoPerCalculo", .Dicionario = "CodigoPerCalculo", .Requerid = true,
     .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pCodigoEmpresa", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pCodigoEstab", .Dicionario = "CodigoEstab", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pCodigoFunc", .Dicionario = "CODIGOFUNCCONTR", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pCodigoTipoContr", .Dicionario = "TIPOCONTRATO_CODIGOTIPOCONTR", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pDiretorio", .Caption = "Diretório", .Dicionario = "DICDIRETORIO", .Requerid = true},
};

void TnMoxDPGerarCoordigualdadeMPT::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                     const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "Arquivos";
  a.SetCaption("Coordigualdade - MPT");
  a.MenuIndex = 130;
}

std::span<const pl::ParamItemDef> TnMoxDPGerarCoordigualdadeMPT::FormParams() const { return Form; }

void TnMoxDPGerarCoordigualdadeMPT::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
}

// The interval items stay text, to be turned into SQL conditions later. A period that is not a
// whole number becomes 0.
void TnMoxDPGerarCoordigualdadeMPT::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  FCodigoPerCalculo = pl::StrToIntDef(pl::Trim(Param("pCodigoPerCalculo")), 0);
  FCodigoEmpresa = pl::Trim(Param("pCodigoEmpresa"));
  FCodigoEstab = pl::Trim(Param("pCodigoEstab"));
  FCodigoFuncContr = pl::Trim(Param("pCodigoFunc"));
  FCodigoTipoContr = pl::Trim(Param("pCodigoTipoContr"));
  FDiretorio = Param("pDiretorio");
}

void TnMoxDPGerarCoordigualdadeMPT::Executar() {
  pl::TnDMDovodOroza::Executar();
  GerarArquivo();
}

void TnMoxDPGerarCoordigualdadeMPT::GerarArquivo() {
  const auto inicio = std::chrono::steady_clock::now();
  // Only the conditions given: without company and establishment every
  // establishment is read.
  std::vector<std::string> condicoes;
  // The loop that follows puts WHERE before the first condition and AND before the next, so it
  // works with either one alone, with both or with none.
  if (!FCodigoEmpresa.empty()) condicoes.push_back(pl::FilterInterval("F.CODIGOEMPRESA", FCodigoEmpresa, pl::tiNumeric, 0, false));
  if (!FCodigoEstab.empty()) condicoes.push_back(pl::FilterInterval("F.CODIGOESTAB", FCodigoEstab, pl::tiNumeric, 0, false));
  // The left join keeps an establishment whose municipality has no match, so its employees are not
  // dropped from the file.
  std::string sqlEmp =
      "SELECT F.CODIGOEMPRESA, F.CODIGOESTAB, F.INSCRFEDERAL, M.CODIGORAIS FROM ESTAB F"
      " LEFT JOIN MUNICIPIO M ON M.SIGLAESTADO = F.SIGLAESTADO AND M.CODIGOMUNIC = F.CODIGOMUNIC";
  for (std::size_t i = 0; i < condicoes.size(); ++i) sqlEmp += (i == 0 ? " WHERE " : " AND ") + condicoes[i];
  sqlEmp += " ORDER BY F.CODIGOEMPRESA, F.CODIGOESTAB";

  // Workplace, job and schedule are joined by the dates held in the period's own row (DATALOCAL,
  // DATACARGO, DATAESCALA), so the line shows the ones that applied to that calculation and not
  // the latest. The workplace is an inner join because it decides which establishment the employee
  // is listed under; job and schedule are left joins, so lacking them does not remove the line.
  const std::string sqlCalc =
      "SELECT FPC.CODIGOFUNCCONTR, ES.CARGAHORMENSAL, CE.VALOREVENTO, C.CBO, C.DESCRCARGO"
      " FROM CALCULOEVENTO CE"
      " JOIN FUNCPERCALCULO FPC ON FPC.CODIGOEMPRESA = CE.CODIGOEMPRESA AND FPC.CODIGOPERCALCULO = CE.CODIGOPERCALCULO"
      "  AND FPC.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR"
      " JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR"
      "  AND FL.DATATRANSF = FPC.DATALOCAL"
      " LEFT JOIN FUNCCARGO FCG ON FCG.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND FCG.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR"
      "  AND FCG.DATAINICIAL = FPC.DATACARGO"
      " LEFT JOIN CARGO C ON C.CODIGOCARGO = FCG.CODIGOCARGO"
      " LEFT JOIN FUNCESCALA FE ON FE.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND FE.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR"
      "  AND FE.DATAINICIAL = FPC.DATAESCALA"
      " LEFT JOIN ESCALA ES ON ES.CODIGOESCALA = FE.CODIGOESCALA"
      " WHERE CE.CODIGOEVENTO = " + std::to_string(kEventoSalario) +
      " AND CE.CODIGOEMPRESA = :CODIGOEMPRESA AND CE.CODIGOPERCALCULO = :CODIGOPERCALCULO"
      " AND FL.CODIGOESTAB = :CODIGOESTAB" + pl::FilterInterval("FPC.CODIGOFUNCCONTR", FCodigoFuncContr) +
      " ORDER BY FPC.CODIGOEMPRESA, FPC.CODIGOPERCALCULO, FPC.CODIGOFUNCCONTR";
  // The contract type is filtered here and not in the salary query, so an employee of another type
  // comes back as an empty result and is skipped in the inner loop.
  const std::string sqlFunc =
      "SELECT P.PISFUNC, P.NOMEFUNC, P.SEXO, P.DATANASC, P.RACACOR, P.GRAUINSTR, T.TIPOCONTR, FC.DATAADM, FC.DATADEM"
      " FROM FUNCCONTRATO FC JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA"
      " LEFT JOIN TIPOCONTRATO T ON T.CODIGOTIPOCONTR = FC.CODIGOTIPOCONTR"
      " WHERE FC.CODIGOEMPRESA = :CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = :CODIGOFUNCCONTR" +
      pl::FilterInterval("FC.CODIGOTIPOCONTR", FCodigoTipoContr);

  pl::TnFraProgresso& progresso = GetProgresso();
  progresso.MostrarMultiplo();
  std::string conteudo;
  // Taken once, so that age and length of service are measured to the same day on every line, even
  // when the run passes midnight.
  const pl::TDateTime hoje = pl::DateOf(pl::Now());
  const char sep = pl::FormatSettings().DecimalSeparator;
  try {
    auto curEmp = pl::ExecutarSQL(sqlEmp);
    progresso.ConfigurarProgressoTotal(curEmp->RecordCount(), "Gerando arquivo Coordigualdade - MPT");
    for (curEmp->First(); !curEmp->Eof(); curEmp->Next()) {
      const Variant empresa = curEmp->FieldByName("CODIGOEMPRESA")->AsVariant();
      // The values follow the order of the placeholders in the query: company, period,
      // establishment.
      auto curCalcEve = pl::ExecutarSQL(
          sqlCalc, Variant({empresa, Variant(FCodigoPerCalculo), curEmp->FieldByName("CODIGOESTAB")->AsVariant()}));
      progresso.ConfigurarProgressoParcial(curCalcEve->RecordCount());
      // These two fields are the same for the whole establishment, so they are worked out once,
      // outside the employee loop.
      const std::string cnpj = Zeros(NumeroDe(curEmp->FieldByName("INSCRFEDERAL")->AsString()), 14);
      const std::string municipio = Zeros(NumeroDe(curEmp->FieldByName("CODIGORAIS")->AsString()), 7);
      for (curCalcEve->First(); !curCalcEve->Eof(); curCalcEve->Next()) {
        auto curFunc =
            pl::ExecutarSQL(sqlFunc, Variant({empresa, curCalcEve->FieldByName("CODIGOFUNCCONTR")->AsVariant()}));
        // The skipped row was counted in RecordCount, so the partial progress still has to advance
        // for it.
        if (curFunc->IsEmpty()) {
          progresso.IncProgressoParcial();
          continue;
        }
        auto campo = [&](const char* n) { return curFunc->FieldByName(n); };
        const std::string sexoTxt = pl::Trim(campo("SEXO")->AsString());
        // Stored "1" stays 1 and "2" becomes 3; a blank or any other text gives 0.
        const int sexo = sexoTxt == "1" ? 1 : sexoTxt == "2" ? 3 : 0;
        const std::int64_t idade =
            campo("DATANASC")->IsNull() ? 0 : pl::TimeStampDiff(pl::tsiYear, campo("DATANASC")->AsDateTime(), hoje);
        const int raca = campo("RACACOR")->IsNull() ? 0 : campo("RACACOR")->AsInteger();
        const int esc = Escolaridade(pl::StrToIntDef(pl::Trim(campo("GRAUINSTR")->AsString()), -1));
        const bool aprendiz = pl::Trim(campo("TIPOCONTR")->AsString()) == "10";
        const double salario = curCalcEve->FieldByName("VALOREVENTO")->AsFloat();
        // The monthly load is divided by 60, as minutes into hours: 13200 gives 220.
        const double horas = curCalcEve->FieldByName("CARGAHORMENSAL")->AsFloat() / 60.0;
        // Service runs to the dismissal date, or to today for a contract without one.
        const pl::TDateTime fim = campo("DATADEM")->IsNull() ? hoje : campo("DATADEM")->AsDateTime();
        const std::int64_t anos =
            campo("DATAADM")->IsNull() ? 0 : pl::TimeStampDiff(pl::tsiYear, campo("DATAADM")->AsDateTime(), fim);
        const std::string nome = Cortar(campo("NOMEFUNC")->AsString(), 50);
        char sal[64];
        // Two decimals are printed first and the point is then exchanged for the system's
        // separator: 1234.5 becomes "1234.50" and, with a comma as separator, "1234,50".
        std::snprintf(sal, sizeof sal, "%.2f", std::round(salario * 100.0) / 100.0);
        std::string salTxt = sal;
        for (char& ch : salTxt)
          if (ch == '.') ch = sep;
        // The order of this list is the order of the fields in the line. Race 1 is written as 0,
        // just like a missing one, and apprentices get 1 where all others get 3. Hours are rounded
        // to the nearest whole number, halves upwards: 219.5 gives 220.
        const std::vector<std::string> valores = {
            cnpj,
            municipio,
            Zeros(NumeroDe(campo("PISFUNC")->AsString()), 11),
            nome,
            Zeros(sexo, 1),
            Zeros(idade, 2),
            Zeros(raca == 1 ? 0 : raca, 1),
            Zeros(esc < 0 ? 0 : esc, 1),
            curCalcEve->FieldByName("CBO")->AsString(),
            Cortar(curCalcEve->FieldByName("DESCRCARGO")->AsString(), 30),
            Zeros(aprendiz ? 1 : 3, 1),
            salTxt,
            std::to_string(static_cast<long long>(std::llround(horas))),
            std::to_string(static_cast<long long>(anos)),
        };
        std::string linha;
        // The semicolon goes before each value but the first, so the line does not end in one.
        for (std::size_t i = 0; i < valores.size(); ++i) linha += (i ? ";" : "") + valores[i];
        conteudo += linha + "\r\n";
        progresso.IncProgressoParcial();
      }
      progresso.IncProgressoTotal();
    }
    // The whole file at once under a temporary name: a failing run leaves
    // no partial file and an earlier one as it was.
    const std::string caminho = pl::JuntarCaminho(FDiretorio, kArquivo);
    pl::GravarConteudoEmArquivo(caminho, pl::Utf8ToCp1252(conteudo));
  } catch (...) {
    // The panel is hidden here as well, since the rethrown error skips the normal call after the
    // block.
    progresso.Esconder();
    throw;
  }
  progresso.Esconder();
  Msg(pl::ntMsgConfirmacao, "Arquivo gerado: " + pl::IncluirBarraFinal(FDiretorio) + kArquivo);
  Msg(pl::ntMsgAviso, "Tempo decorrido: " + Decorrido(std::chrono::steady_clock::now() - inicio));
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPGerarCoordigualdadeMPT);
