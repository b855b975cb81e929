/*
 * Formats the values of the HomologNet records, checks the required ones and holds the rules that
 * derive some of the codes. A record maps field numbers to variants, and the field table gives
 * each number its type, size, decimals, format tag, title and required mark; FormatarCampoHN and
 * CamposNulosHN both work from that table. Rubrics are found or added by code inside a salary, and
 * groups are found by company and the values of fields A to N. The functions at the end depend
 * only on their arguments.
 */
#include "staffdesk/termination-filings/HomologNetRegistros.h"

#include <cmath>
#include <charconv>
#include <cstdio>
#include <unordered_map>

#include "platform/brand/HorasMinutos.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"

namespace staffdesk {

namespace {

using T = TnTipoCampoHN;
constexpr T Tx = T::Texto;
constexpr T Dt = T::Data;
constexpr T Dc = T::Decimal;

// After number and name come type, size, decimals, tag, title and required mark. The number is the
// key and must be unique, while names repeat: NRCep is both 4 and 21. The tag picks a variant
// inside FormatarCampoHN and its meaning depends on the type. The size is used there only for
// padding, never to cut a value.
const TnCampoHN kCampos[] = {
    {"A", "TPJornadaCumpridaIntegralmente", Dc, 1, 0, 0, "", true},
    {"B", "TPJornadaSemana", Dc, 1, 0, 0, "", false},
    {"C", "TPCalculoMediasVariaveisDecimoTerceiro", Dc, 1, 0, 0, "", false},
    {"D", "TPDecimoTerceiro", Dc, 1, 0, 0, "", false},
    {"E", "NRDecimoTerceiroUltimosMesesQuantidade", Dc, 2, 0, 0, "", false},
    {"F", "NRDecimoTerceiroUltimosMesesMaiores", Dc, 2, 0, 0, "", false},
    {"G", "TPCalculoMediasVariaveisFerias", Dc, 1, 0, 0, "", false},
    {"H", "TPFerias", Dc, 1, 0, 0, "", false},
    {"I", "NRFeriasUltimosMesesQuantidade", Dc, 2, 0, 0, "", false},
    {"J", "NRFeriasUltimosMesesMaiores", Dc, 2, 0, 0, "", false},
    {"K", "TPCalculoMediasVariaveisAvisoPrevio", Dc, 1, 0, 0, "", false},
    {"L", "NRAvisoPrevioUltimosMesesQuantidade", Dc, 2, 0, 0, "", false},
    {"M", "NRAvisoPrevioUltimosMesesMaiores", Dc, 2, 0, 0, "", false},
    {"N", "NRDuracaoAvisoPrevio", Dc, 3, 0, 0, "", false},
    {"1", "TPInscricao", Tx, 1, 0, 0, "Tipo Inscrição", true},
    {"2", "NRCnpjCei", Tx, 14, 0, 0, "CNPJ/CNO", true},
    {"3", "NORazaoSocial", Tx, 150, 0, 0, "Razão Social/Nome", true},
    {"4", "NRCep", Tx, 8, 0, 0, "CEP", true},
    {"5", "EDLogradouro", Tx, 200, 0, 0, "Logradouro", true},
    {"6", "NREndereco", Dc, 15, 0, 0, "Número", true},
    {"7", "DSComplemento", Tx, 30, 0, 7, "", false},
    {"8", "NOBairro", Tx, 144, 0, 0, "Bairro", true},
    {"9", "NOMunicipio", Tx, 144, 0, 0, "", false},
    {"10", "SGUF", Tx, 2, 0, 0, "UF", true},
    {"11", "Cnae", Tx, 7, 0, 0, "CNAE", true},
    {"12", "NRCnpjEspCees", Tx, 14, 0, 0, "CNPJ Entidade Sindical (Sindicato Patronal)", true},
    {"13", "NRCodigoSindicalEspCees", Tx, 15, 0, 6, "Codigo Entidade Sindical", true},
    {"14", "TPInscricaoTomadorObra", Tx, 1, 0, 0, "", false},
    {"15", "NRCnpjCeiTomadorObra", Tx, 14, 0, 0, "", false},
    {"16", "NRPisPasep", Tx, 11, 0, 0, "PIS/PASEP", true},
    {"17", "NRCpf", Tx, 11, 0, 0, "", false},
    {"18", "NOEmpregado", Tx, 150, 0, 0, "Nome", true},
    {"19", "DTNascimento", Dt, 0, 0, 0, "Nascimento", true},
    {"20", "NOMae", Tx, 150, 0, 0, "Nome da Mãe", false},
    {"21", "NRCep", Tx, 8, 0, 0, "CEP", true},
    {"22", "EDLogradouro", Tx, 200, 0, 0, "Logradouro", true},
    {"23", "NREndereco", Dc, 15, 0, 0, "Número", true},
    {"24", "DSComplemento", Tx, 30, 0, 7, "", false},
    {"25", "NOBairro", Tx, 144, 0, 0, "Bairro", true},
    {"26", "NOMunicipio", Tx, 144, 0, 0, "Município", true},
    {"27", "SGUF", Tx, 2, 0, 0, "UF", true},
    {"28", "NRCtps", Tx, 7, 0, 6, "CTPS", true},
    {"29", "NRSerieCTPS", Tx, 5, 0, 0, "Série CTPS", true},
    {"30", "SGUfCtps", Tx, 2, 0, 0, "UF CTPS", true},
    {"31", "NRCbo", Tx, 6, 0, 0, "CBO", true},
    {"32", "NRCnpjEslCees", Tx, 14, 0, 0, "CNPJ Entidade Sindical", true},
    {"33", "NRCodicoSindicalEslCees", Tx, 15, 0, 6, "", true},
    {"34", "DTBaseCategoriaProfissional", Dt, 0, 0, 3, "Data Base da Categoria Profissional", true},
    {"35", "DTAdmissao", Dt, 0, 0, 0, "Data Admissão", true},
    {"36", "NRTrabalhoSemanal", Dc, 2, 0, 0, "Jornada de Trabalho Semanal", true},
    {"37", "DTAvisoPrevio", Dt, 0, 0, 0, "", false},
    {"381", "DTAfastamento", Dt, 0, 0, 0, "Data Rescisão", true},
    {"382", "DTQuitacaoRescisao", Dt, 0, 0, 0, "Data Pgto. Rescisão", true},
    {"39", "TPCausaAfastamento", Dc, 3, 0, 0, "Causa Afastamento", true},
    {"40", "TPContratoTrabalho", Dc, 1, 0, 0, "Tipo Contrato", true},
    {"41", "TPComprovacaoEmpregoDuranteAvisoPrevio", Dc, 1, 0, 0, "", false},
    {"42", "TPEmpregadoDispensadoAvisoPrevio", Dc, 1, 0, 0, "", false},
    {"431", "PCPensaoAlimenticiaTRCT", Dc, 5, 2, 0, "Pensão Alimentícia - TRCT", true},
    {"4311", "VLPensaoAlimenticiaTRCT", Dc, 14, 2, 5, "Valor Pensão Alimentícia - TRCT", true},
    {"432", "PCPensaoAlimenticiaFGTS", Dc, 5, 2, 0, "Pensão Alimentícia - FGTS", true},
    {"44", "TPCategoriaTrabalhador", Dc, 2, 0, 0, "Categoria Trabalhador", true},
    {"45", "NRDependentesIR", Dc, 3, 0, 0, "Dependentes IR", true},
    {"46", "NRDependentesSalarioFamilia", Dc, 3, 0, 0, "Dependentes Sal. Família", true},
    {"47", "DTTerminoContratoPrazoDeterminado", Dt, 0, 0, 0, "", false},
    {"48", "TPContratoTempoParcial", Dc, 1, 0, 0, "Contrato a Tempo Parcial", true},
    {"49", "TPTrabalhador", Dc, 1, 0, 0, "Tipo de Trabalhador", true},
    {"50", "DTInicio", Dt, 0, 0, 0, "Data Início Per. Aquisitivo", true},
    {"51", "DTFim", Dt, 0, 0, 0, "Data Término Per. Aquisitivo", true},
    {"52", "TPQuitacaoFerias", Dc, 1, 0, 0, "Quitação Férias", true},
    {"53", "NRFaltas", Dc, 3, 0, 0, "Faltas não Justificadas Per. Aquisitivo", true},
    {"54", "NRAno", Dt, 0, 0, 2, "Ano", true},
    {"55", "STPago", Dc, 1, 0, 0, "13º Sal. Pagos", true},
    {"56", "VLValor", Dc, 14, 0, 0, "", false},
    {"57", "DTAnoMes", Dt, 0, 0, 1, "", false},
    {"58", "NRFalta", Dc, 2, 0, 0, "", false},
    {"59", "CDMotivo", Dc, 3, 0, 0, "", false},
    {"60", "DTMovimentacao", Dt, 0, 0, 0, "", false},
    {"61", "DTAnoMes", Dt, 0, 0, 1, "Mâs/Ano Salário", true},
    {"62", "TPFormacao", Dc, 1, 0, 0, "Formação do Salário", true},
    {"63", "TPSalario", Dc, 1, 0, 0, "", false},
    {"64", "CDTipoRubrica", Dc, 3, 0, 5, "Código Rúbrica Salarial", true},
    {"65", "VLRubrica", Dc, 14, 2, 0, "", false},
    {"66", "NRSequencialProduto", Tx, 20, 0, 0, "", false},
    {"67", "VLBaseCalculo", Dc, 14, 2, 0, "", false},
    {"68", "NRQuantidadeProdutos", Dc, 9, 0, 0, "", false},
    {"69", "PCPercentualRubrica", Dc, 5, 2, 0, "", false},
    {"70", "NRHoras", Dc, 14, 2, 0, "", false},
    {"71", "VLSalarioLiquidoMesAnteriorRescisao", Dc, 14, 2, 0, "Salário Líquido Mês Anterior", true},
    {"72", "CDRubricaExterna", Dc, 3, 0, 0, "", true},
    {"73", "VLVerbaRescisoria", Dc, 14, 2, 0, "", true},
    {"74", "CDIncidenteTributacao", Dc, 3, 0, 5, "", true},
    {"75", "CDIndicadorIntegracaoBaseCalculo", Dc, 3, 0, 5, "", true},
    {"76", "NRQuantidadeDsr", Dc, 1, 0, 0, "DSR Mês Afastamento", true},
    {"77", "VLAdiantamentoSalarial", Dc, 14, 2, 0, "", true},
    {"771", "VLCompensacaoDiasSalarioFeriasMesAfastamento", Dc, 14, 2, 0, "", true},
    {"78", "VLAdiantamento13Salario", Dc, 14, 2, 0, "", true},
    {"79", "NRFaltas", Dc, 2, 0, 0, "", true},
    {"80", "VLValeTransporte", Dc, 14, 2, 0, "", true},
    {"81", "VLValeAlimentacao", Dc, 14, 2, 0, "", true},
    {"82", "VLReembolsoVT", Dc, 14, 2, 0, "", false},
    {"83", "VLReembolsoVA", Dc, 14, 2, 0, "", true},
    {"84", "VLCreditoConsignado", Dc, 14, 2, 0, "", true},
    {"85", "CDOutro", Dc, 3, 0, 0, "", true},
    {"86", "VLDesconto", Dc, 14, 2, 0, "", true},
    {"87", "CDIncidenteTributacao", Dc, 3, 0, 5, "", true},
    {"88", "VLIndenizacao", Dc, 14, 2, 0, "", false},
    {"89", "VLContribuicaoPrevidenciaPrivada", Dc, 14, 2, 0, "", true},
    {"90", "VLContribuicaoFapi", Dc, 14, 2, 0, "", true},
    {"91", "VLOutrasDeducoesBaseCalculoIRRF", Dc, 14, 2, 0, "", true},
    {"911", "VLComplementacaoIRRFRendimentoMesQuitacao", Dc, 14, 2, 0, "", true},
    {"92", "VLContribuicaoSindicalLaboral", Dc, 14, 2, 0, "", true},
    {"93", "TPCodigo", Dc, 1, 0, 0, "", false},
    {"94", "CDCodigo", Tx, 20, 0, 0, "", false},
    {"95", "DSCodigo", Tx, 150, 0, 0, "", false},
};

// Text already long enough comes back whole: ("123", 7) gives "0000123", but ("12345678", 7) stays
// as it is. A minus sign would end up behind the zeros, so signed numbers are passed without it.
std::string ComZeros(std::string s, std::size_t n) {
  return s.size() >= n ? s : std::string(n - s.size(), '0') + s;
}

// Accepts a number or a text that is a number from end to end. On false `d` may already hold a
// partial reading and must not be used.
bool Numerico(const pl::Variant& v, double& d) {
  if (v.IsNumeric()) {
    d = v.AsFloat();
    return true;
  }
  const std::string s = pl::Trim(pl::VarToStr(v));
  // Without this test an empty text would pass as 0, because strtod stops at once on the
  // terminating zero checked below.
  if (s.empty()) return false;
  char* fim = nullptr;
  d = std::strtod(s.c_str(), &fim);
  // Anything left after the number rejects the text, so "12x" is not read as 12.
  return fim && *fim == '\0';
}

std::string Fixo(double v, int decimais) {
  char buf[64];
  const auto [fim, erro] =
      std::to_chars(buf, buf + sizeof buf, pl::RoundValor(v, decimais), std::chars_format::fixed, decimais);
  std::string s = erro == std::errc() ? std::string(buf, fim) : std::string();
  // A small negative value can round to minus zero. "-0.00" loses its sign here, while "-0.50" has
  // a digit other than zero and keeps it.
  if (s == "-0" || s.rfind("-0.", 0) == 0) {
    bool zero = true;
    for (char c : s) zero = zero && (c == '-' || c == '0' || c == '.');
    if (zero) s.erase(0, 1);
  }
  return s;
}

}  // namespace

// The index keys are views of the literals in the table, which live as long as the program. A
// number missing from the table throws, so callers always get a valid description.
const TnCampoHN& CampoHN(std::string_view numero) {
  // Looked up for every element written: an index built once.
  static const std::unordered_map<std::string_view, const TnCampoHN*> indice = [] {
    std::unordered_map<std::string_view, const TnCampoHN*> m;
    for (const TnCampoHN& c : kCampos) m.emplace(c.Numero, &c);
    return m;
  }();
  if (const auto it = indice.find(numero); it != indice.end()) return *it->second;
  throw pl::Exception("Campo HomologNet desconhecido: " + std::string(numero));
}

// No result means the value is null, which differs from an empty text.
std::optional<std::string> FormatarCampoHN(const TnCampoHN& c, const pl::Variant& v) {
  if (v.IsClear()) return std::nullopt;
  switch (c.Tipo) {
    case T::Texto: {
      std::string s = pl::VarToStr(v);
      const std::size_t n = static_cast<std::size_t>(c.Tamanho);
      // Field 28, with size 7, turns "12345" into "0012345". Tag 7 instead fills with spaces on
      // the right.
      if (c.Tag == 6) return ComZeros(s, n);
      if (c.Tag == 7) return s.size() >= n ? s : s + std::string(n - s.size(), ' ');
      return s;
    }
    case T::Data: {
      // A text is parsed as a date; any other variant is taken as the numeric date value.
      const pl::TDateTime d = v.IsString() ? pl::StrToDate(v.AsString()) : v.AsFloat();
      int ano = 0, mes = 0, dia = 0;
      pl::DecodeDate(d, ano, mes, dia);
      // Fills from the right over a row of zeros, so month 3 in two places gives "03".
      auto digitos = [](int v, int n) {
        std::string r(static_cast<std::size_t>(n), '0');
        for (int i = n - 1; i >= 0 && v > 0; --i, v /= 10) r[static_cast<std::size_t>(i)] = static_cast<char>('0' + v % 10);
        return r;
      };
      // For 15 March 2024, tag 1 gives "202403", tag 2 "2024", tag 3 "0315" and the others
      // "20240315".
      switch (c.Tag) {
        case 1:
          return digitos(ano, 4) + digitos(mes, 2);
        case 2:
          return digitos(ano, 4);
        case 3:
          return digitos(mes, 2) + digitos(dia, 2);
        default:
          return digitos(ano, 4) + digitos(mes, 2) + digitos(dia, 2);
      }
    }
    case T::Decimal: {
      double d = 0;
      // A text that is not a number is written unchanged instead of becoming 0.
      if (!Numerico(v, d)) return pl::VarToStr(v);
      if (c.Tag == 4) {
        const std::string h = pl::ConverteMinutoEmHoraStr(static_cast<long long>(d), "%hh.%mm");
        return h.empty() ? std::string("0.00") : h;
      }
      // Only the integer part is padded to the size, with the decimals added after it: field 64
      // writes 7 as "007" and field 4311 writes 1234.5 as "00000000001234.50". The absolute value
      // is padded so that the sign stays in front of the zeros.
      if (c.Tag == 5) {
        std::string s = Fixo(std::fabs(d), c.Decimais);
        const std::size_t ponto = s.find('.');
        std::string inteiro = ponto == std::string::npos ? s : s.substr(0, ponto);
        const std::string resto = ponto == std::string::npos ? "" : s.substr(ponto);
        return std::string(d < 0 ? "-" : "") + ComZeros(inteiro, static_cast<std::size_t>(c.Tamanho)) + resto;
      }
      return Fixo(d, c.Decimais);
    }
  }
  return std::nullopt;
}

// A field never set and a field set to null look the same to the caller.
pl::Variant ValorHN(const TnRegistroHN& r, std::string_view numero) {
  auto it = r.find(numero);
  return it == r.end() ? pl::Variant::Null() : it->second;
}

// Absent, null and non-numeric values all read as 0, so a caller that must tell them from a real
// zero has to test ValorHN first, as ChaveIniciaisHN does.
double NumeroHN(const TnRegistroHN& r, std::string_view numero) {
  const pl::Variant v = ValorHN(r, numero);
  double d = 0;
  return v.IsClear() ? 0 : (Numerico(v, d) ? d : 0);
}

std::string PrefixoErroHN(int empresa, int contrato) {
  return "Empresa: " + std::to_string(empresa) + " - Funcionário: " + std::to_string(contrato);
}

// Gives one message per missing field, in the order of `campos`, and an empty list when nothing is
// missing. Listing a field is not enough: it is checked only if the table marks it as required.
std::vector<std::string> CamposNulosHN(const TnRegistroHN& r, std::string_view tituloRegistro,
                                       std::initializer_list<std::string_view> campos, int empresa,
                                       int contrato) {
  std::vector<std::string> erros;
  for (std::string_view n : campos) {
    const TnCampoHN& c = CampoHN(n);
    if (!c.Requerido) continue;
    const pl::Variant v = ValorHN(r, n);
    // A text of blanks counts as missing, but a numeric 0 is a value and passes.
    if (!v.IsClear() && !pl::Trim(pl::VarToStr(v)).empty()) continue;
    erros.push_back(PrefixoErroHN(empresa, contrato) + " o Campo (" + std::string(n) + ") - \"" +
                    std::string(c.Titulo) + "\"  do identificador \"" + std::string(tituloRegistro) +
                    "\", não pode ser NULO.");
  }
  return erros;
}

// Returns the first rubric with the code, or appends one holding only field 64 for the caller to
// fill in. With `sempreNova` a second record of the same code is added, and later searches by that
// code still return the first.
TnRegistroHN& TnSalarioHN::Rubrica(int codigo, bool sempreNova) {
  if (!sempreNova)
    for (TnRegistroHN& r : Rubricas)
      if (static_cast<int>(NumeroHN(r, "64")) == codigo) return r;
  Rubricas.push_back({{"64", codigo}});
  return Rubricas.back();
}

// The search goes by field 72 in a list of its own, and nothing here forces a new record, so
// repeated calls with one code work on the same record.
TnRegistroHN& TnSalarioHN::RubricaExterna(int codigo) {
  for (TnRegistroHN& r : RubricasExternas)
    if (static_cast<int>(NumeroHN(r, "72")) == codigo) return r;
  RubricasExternas.push_back({{"72", codigo}});
  return RubricasExternas.back();
}

// Type and code together identify an entry. Adding the pair again changes nothing, so the first
// description stays even if the second one differs.
void TnGrupoHN::AdicionarCodigo(int tipo, std::string codigo, std::string descricao) {
  for (const TnRegistroHN& r : Codigos)
    if (static_cast<int>(NumeroHN(r, "93")) == tipo && pl::VarToStr(ValorHN(r, "94")) == codigo) return;
  Codigos.push_back({{"93", tipo}, {"94", std::move(codigo)}, {"95", std::move(descricao)}});
}

// Two terminations of a company share a group when this text is equal. With A = 1, B null and C =
// 2 it begins "1;~;2;": the mark keeps null apart from 0, and the separator keeps 1 and 12 apart
// from 11 and 2.
std::string ChaveIniciaisHN(const TnRegistroHN& iniciais) {
  std::string k;
  // A field left out of this list would let terminations that differ only in it fall into one
  // group.
  for (const char* n : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N"}) {
    const pl::Variant v = ValorHN(iniciais, n);
    k += v.IsClear() ? std::string("~") : Fixo(NumeroHN(iniciais, n), 0);
    k += ';';
  }
  return k;
}

// Null means no such group yet. The company is compared separately because the key covers only the
// initial fields.
TnGrupoHN* TnGruposHN::Localizar(int empresa, const TnRegistroHN& iniciais) {
  const std::string k = ChaveIniciaisHN(iniciais);
  for (TnGrupoHN& g : grupos_)
    if (g.CodigoEmpresa == empresa && ChaveIniciaisHN(g.Iniciais) == k) return &g;
  return nullptr;
}

// Adds a group without looking for an equal one, so a caller wanting one group per key calls
// Localizar first. IDs follow the number of groups, starting at 1.
TnGrupoHN& TnGruposHN::Abrir(int empresa, const TnRegistroHN& iniciais) {
  TnGrupoHN g;
  g.ID = static_cast<int>(grupos_.size()) + 1;
  g.CodigoEmpresa = empresa;
  g.Iniciais = iniciais;
  grupos_.push_back(std::move(g));
  return grupos_.back();
}

// Rounds to whole hours, with half an hour going up: 2640 minutes give 44, 2200 (36h40) give 37
// and 2189 (36h29) give 36.
int JornadaSemanalHN(long long minutos) {
  // FormatTime's hours:minutes, the minutes part read as a fraction.
  const long long horas = minutos / 60;
  const long long resto = minutos % 60;
  return static_cast<int>(horas + (resto >= 30 ? 1 : 0));
}

// A type not listed falls into 3. The three results are the cases FormacaoEventoHN tells apart.
int TipoSalarioHN(int tipoSalario) {
  switch (tipoSalario) {
    case 1:
    case 2:
    case 6:
      return 2;
    case 3:
    case 5:
      return 1;
    default:
      return 3;
  }
}

// Counts Sundays and holidays from the first of the month to the day before the termination; a
// termination on the 1st gives 0. In a month starting on a Friday, a termination on the 20th finds
// Sundays 3, 10 and 17, and a holiday on the 19th makes it 4. `feriados` has to cover that stretch
// of the month.
int QuantidadeDsrHN(pl::TDateTime dataRescisao, const std::vector<pl::TDateTime>& feriados) {
  const pl::TDateTime fim = pl::DateOf(dataRescisao);
  int n = 0;
  for (pl::TDateTime d = pl::StartOfTheMonth(fim); d < fim; d = pl::IncDay(d, 1)) {
    // A flag per day, not a sum, so a holiday on a Sunday or listed twice counts once.
    bool conta = pl::DayOfWeek(d) == 1;
    for (pl::TDateTime f : feriados) conta = conta || pl::SameDate(f, d);
    if (conta) ++n;
  }
  // Five or more days are reported as 4.
  return n > 4 ? 4 : n;
}

// The order of the tests matters: with `tipo` 2 a percentage that is present gives 1 even when it
// is 0. Otherwise a positive percentage is used as it is, and a missing, zero or negative one
// falls back to the default. So code 14 with 0 gives 1 for type 2 and 30 for type 1.
double PercentualAdicionalHN(int codigo, std::optional<double> percentual, int tipo) {
  if (percentual && tipo == 2) return 1;
  if (percentual && *percentual > 0) return *percentual;
  return codigo == 14 ? 30 : 20;
}

// Each decimal digit is a yes/no mark: FGTS and IRRF without INSS give 101. IRRF alone gives 1,
// which fields 74 and 87 write as "001" through their padding tag.
int IncidenciaTributacaoHN(bool fgts, bool inss, bool irrf) {
  return (fgts ? 100 : 0) + (inss ? 10 : 0) + (irrf ? 1 : 0);
}

// Same digit scheme with the units always 0: both marks give 110, and `decimo` alone gives 10,
// written as "010" in field 75.
int IndicadorIntegracaoHN(bool ferias, bool decimo) { return (ferias ? 100 : 0) + (decimo ? 10 : 0); }

int FormacaoEventoHN(int codigoEvento, int codigoHN, int tipoSalarioHN) {
  // Tested first, so this event gives 3 whatever its code or the salary type.
  if (codigoEvento == 5002) return 3;
  auto em = [codigoHN](std::initializer_list<int> l) {
    for (int x : l)
      if (x == codigoHN) return true;
    return false;
  };
  // The same code can change result with the salary type: 5 gives 1 under type 1 but 2 under types
  // 2 and 3, and 35 gives 1 only under type 3. A salary type outside 1 to 3 gives 1 for every
  // code.
  switch (tipoSalarioHN) {
    case 1:
      return em({1, 5, 9, 24}) ? 1 : 2;
    case 2:
      return em({1, 9, 24}) ? 1 : 2;
    case 3:
      return em({1, 9, 24, 35}) ? 1 : 2;
    default:
      return 1;
  }
}

}  // namespace staffdesk
