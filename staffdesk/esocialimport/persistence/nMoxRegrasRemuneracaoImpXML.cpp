/*
 * Holds the rules that turn staged S-1200 items into payroll entries. SelectItensRemuneracao
 * builds the query that ties each item to a contract, the type and date functions choose
 * calculation type, competence and payment day, and ReferenciaDoItem converts quantities.
 * AgruparItensRemuneracao then drops repeated items and groups the rest by company, type and
 * period, and TnSomasEventos adds amounts by contract and event. Apart from the sums object the
 * functions keep no state. Failures come back as a message text, as 0 or, for references, as an
 * exception.
 */
#include "staffdesk/esocialimport/persistence/nMoxRegrasRemuneracaoImpXML.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/ledger/eSocialQuantidadeRubrica.h"

namespace staffdesk {

namespace {

// Takes one or two digits after trimming, so "5" and "05" pass while "0", "32" and "-1" do not.
// The length limit also keeps std::stoi within range.
bool DiaValido(const std::string& texto) {
  const std::string t = pl::Trim(texto);
  if (t.empty() || t.size() > 2) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  const int d = std::stoi(t);
  return d >= 1 && d <= 31;
}

// A blank or invalid day falls back to 5, the same day DiaPagamentoDoTipo gives to types without a
// parameter.
int Dia(const std::string& texto) { return DiaValido(texto) ? std::stoi(pl::Trim(texto)) : 5; }

bool Digitos(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// One of the two selects of the items query; `contrato` finds the contract.
std::string SelectItens(const std::string& contrato, const char* condicao) {
  // People are matched on the first nine characters of the CPF once the dots are gone, so
  // 123.456.789-09 and 12345678909 both give 123456789. The check digits, and the hyphen before
  // them, play no part.
  const std::string baseCpfPessoa = "{LEFT({REPLACE(FP.CPFFUNC, '.', '')}, 9)}";
  const std::string baseCpfStaged = "{LEFT({REPLACE(R.CPFTRAB, '.', '')}, 9)}";
  std::string joinContrato = contrato;
  for (const auto& [de, para] : {std::pair<std::string, std::string>{"@CPFFP", baseCpfPessoa},
                                 std::pair<std::string, std::string>{"@CPFR", baseCpfStaged}})
    joinContrato = pl::StringReplace(joinContrato, de, para);
  // An annual period such as "2023" becomes "2023-12", the form CompetenciaDoTexto accepts, and
  // the original text is kept beside it. The TIPOCALCULO cases repeat the mapping of
  // TipoCalculoRemuneracao, so a change to one has to be made in the other. Rubric relations and
  // payments are left joins: items lacking them still come out, with null columns.
  return "SELECT R.CODIGOEMPRESA, CAST(CASE WHEN R.INDAPURACAO = 2 THEN TRIM(R.PERAPUR) || '-12' ELSE R.PERAPUR END "
         "AS VARCHAR(10)) AS PERAPUR, R.PERAPUR AS PERAPURORIGINAL, FC.CODIGOFUNCCONTR, FP.CPFFUNC, FP.NOMEFUNC, "
         "P.DTPGTO, R.INDAPURACAO, RR.CODRUBR AS CODRUBRRELAC, RR.NATRUBR, RR.CODIGOEVENTO, I.QTDRUBR, I.FATORRUBR, I.VRRUBR, "
         "I.STATUSINFOPERAPUR, I.IDEVENTO, I.CPFTRAB, I.IDEDMDEV, I.TPINSC, I.NRINSC, I.CODRUBR, I.CODLOTACAO, "
         "I.MATRICULA, I.IDETABRUBR, CAST(CASE WHEN R.INDAPURACAO = 2 THEN '21' WHEN RR.NATRUBR = 5501 THEN '8' WHEN "
         "RR.NATRUBR = 5504 THEN '20' WHEN RR.NATRUBR = 1300 THEN '12' ELSE '1' END AS VARCHAR(2)) AS TIPOCALCULO, "
         "CAST(CASE WHEN RR.CODIGOEVENTO IS NULL THEN '1' ELSE '0' END AS VARCHAR(1)) AS EVENTONAORELACIONADO, "
         "R.NRRECIBO, R.ESOCIALVERSAO, R.CODIGOTRANSACAO "
         "FROM IMPXMLREMUNERACAO R "
         "JOIN IMPXMLINFOPERAPUR I ON I.CODIGOEMPRESA = R.CODIGOEMPRESA AND I.INDAPURACAO = R.INDAPURACAO AND "
         "I.PERAPUR = R.PERAPUR AND I.CPFTRAB = R.CPFTRAB "
         "LEFT JOIN IMPXMLRUBRICARELAC RR ON I.CODIGOEMPRESA = RR.CODIGOEMPRESA AND I.CODRUBR = RR.CODRUBR "
         "JOIN IMPXMLDMDEVTRAB DM ON DM.CODIGOEMPRESA = I.CODIGOEMPRESA AND DM.INDAPURACAO = I.INDAPURACAO AND "
         "DM.PERAPUR = I.PERAPUR AND DM.CPFTRAB = I.CPFTRAB AND DM.IDEDMDEV = I.IDEDMDEV "
         "LEFT JOIN IMPXMLPAGAMENTOS P ON I.CODIGOEMPRESA = P.CODIGOEMPRESA AND R.PERAPUR = P.PERREF AND "
         "I.CPFTRAB = P.CPFTRAB AND I.IDEDMDEV = P.IDEDMDEV " +
         joinContrato + " WHERE R.CODIGOEMPRESA = :PCODIGOEMPRESA AND " + condicao;
}

}  // namespace

// All four days are required here. The first problem in the order of the list is the one reported,
// and an empty text means that all are valid.
std::string ValidarDiasPagamento(const TnDiasPagtoRemuneracao& dias) {
  const std::pair<const std::string*, const char*> ordem[] = {
      {&dias.DecimoIntegral, "Dia Pagto. 13º Integral"},
      {&dias.DecimoAdiantamento, "Dia Pagto. 13º Adiantamento"},
      {&dias.AdiantamentoSalario, "Dia Pagto. Adiantamento Salário"},
      {&dias.PLR, "Dia Pagto. PLR"}};
  for (const auto& [valor, nome] : ordem) {
    if (pl::Trim(*valor).empty()) return std::string("Parâmetro ") + nome + " requerido.";
    // A day outside the month's range would build no date at all.
    if (!DiaValido(*valor)) return std::string("Parâmetro ") + nome + " inválido: informe um dia de 1 a 31.";
  }
  return "";
}

std::string ValidarDiasPagamento(const TnDiasPagtoRemuneracao& dias, const std::set<int>& tipos) {
  const std::tuple<const std::string*, const char*, int> ordem[] = {
      {&dias.DecimoIntegral, "Dia Pagto. 13º Integral", 21},
      {&dias.DecimoAdiantamento, "Dia Pagto. 13º Adiantamento", 20},
      {&dias.AdiantamentoSalario, "Dia Pagto. Adiantamento Salário", 8},
      {&dias.PLR, "Dia Pagto. PLR", 12}};
  for (const auto& [valor, nome, tipo] : ordem) {
    // A blank day is an error only if its calculation type is in `tipos`. A filled day is checked
    // even when its type is not used, so an empty set still rejects "32".
    if (pl::Trim(*valor).empty()) {
      if (tipos.count(tipo)) return std::string("Parâmetro ") + nome + " requerido.";
      continue;
    }
    if (!DiaValido(*valor)) return std::string("Parâmetro ") + nome + " inválido: informe um dia de 1 a 31.";
  }
  return "";
}

// Reads the period code from a "period-contract" text: "1234-56" gives 1234. The period may have
// up to 5 digits and the contract up to 9, which keeps std::stoi in range. Any other shape, such
// as "1234-56-7", or a period of zero gives 0, meaning that no period is named.
int PeriodoDoIdeDmDev(const std::string& ideDmDev) {
  const std::string t = pl::Trim(ideDmDev);
  const auto traco = t.find('-');
  if (traco == std::string::npos || traco == 0 || traco > 5) return 0;
  const std::string periodo = t.substr(0, traco), contrato = t.substr(traco + 1);
  if (!Digitos(periodo) || !Digitos(contrato) || contrato.size() > 9) return 0;
  const int p = std::stoi(periodo);
  return p > 0 ? p : 0;
}

int TipoCalculoDemonstrativo(int indApuracao, int tipoPeriodoNomeado, int natRubr) {
  // The annual apuração holds both instalments of the 13th salary: each
  // demonstrative goes back to the instalment its ideDmDev names.
  if (indApuracao == 2) return tipoPeriodoNomeado == 20 || tipoPeriodoNomeado == 21 ? tipoPeriodoNomeado : 21;
  // In other apurações a type named by the demonstrative wins over the rubric's nature: nature
  // 1300 with named type 1 gives 1, and only without a named type gives 12.
  if (tipoPeriodoNomeado > 0) return tipoPeriodoNomeado;
  return TipoCalculoRemuneracao(indApuracao, natRubr);
}

double ReferenciaDoItem(int referEvento, double qtdRubr, bool temFator, double fatorRubr, bool horaCentesimal) {
  const bool horas = referEvento == pl::trevHora || referEvento == pl::trevMedia;
  // Either decimal sign becomes a colon, the separator that MontarTipoData splits on.
  if (horas && !horaCentesimal) {
    // Another sender's hours as h.mm.
    const std::string texto = pl::StringReplace(pl::StringReplace(pl::FloatToStr(qtdRubr), ",", ":"), ".", ":");
    return MontarTipoData(pl::ntdMinutoParaHoras, texto);
  }
  // The writer's own conversion, back (the readers stage an absent factor as
  // 0); decimal hours miss a minute by up to 0.3, so the payroll's whole
  // minute is the nearest one (8.33 h -> 500).
  const double r = pl::ReferenciaRubricaeSocial(referEvento, qtdRubr, temFator ? fatorRubr : 0);
  return horas ? std::round(r) : r;
}

// The annual apuração is decided before the nature is looked at, so nature 1300 gives 21 there and
// 12 elsewhere.
int TipoCalculoRemuneracao(int indApuracao, int natRubr) {
  if (indApuracao == 2) return 21;
  switch (natRubr) {
    case 5501: return 8;
    case 5504: return 20;
    case 1300: return 12;
    default: return 1;
  }
}

int DiaPagamentoDoTipo(const TnDiasPagtoRemuneracao& dias, int tipo) {
  switch (tipo) {
    case 21: return Dia(dias.DecimoIntegral);
    case 8: return Dia(dias.AdiantamentoSalario);
    case 20: return Dia(dias.DecimoAdiantamento);
    case 12: return Dia(dias.PLR);
    default: return 5;
  }
}

// Gives the first day of the month, so "2023-05" becomes 1 May 2023. A bare year, other separators
// or a month such as 13 give 0, which callers must read as "no date".
pl::TDateTime CompetenciaDoTexto(const std::string& perApur) {
  const std::string t = pl::Trim(perApur);
  if (t.size() != 7 || t[4] != '-' || !Digitos(t.substr(0, 4)) || !Digitos(t.substr(5, 2))) return 0;
  pl::TDateTime d = 0;
  return pl::TryEncodeDate(std::stoi(t.substr(0, 4)), std::stoi(t.substr(5, 2)), 1, d) ? d : 0;
}

pl::TDateTime DataPagamentoSemS1210(const std::string& perApur, int dia) {
  const pl::TDateTime compet = CompetenciaDoTexto(perApur);
  if (compet == 0) return 0;
  const int ano = pl::YearOf(compet), mes = pl::MonthOf(compet);
  // The day is held within the month, as EncodeDate needs a real date: day 31 for "2023-02"
  // becomes 28 February 2023.
  return pl::EncodeDate(ano, mes, std::clamp(dia, 1, pl::DaysInAMonth(ano, mes)));
}

// The two selects share no item, as one takes those with a MATRICULA and the other those without.
// The first finds the contract by registration and confirms the person by CPF; the second has only
// the CPF and the worker category, so an item may come out once for each matching contract.
std::string SelectItensRemuneracao() {
  return SelectItens("JOIN FUNCCONTRATO FC ON I.MATRICULA = FC.MATRICULAESOCIAL AND DM.CODIGOEMPRESA = "
                     "FC.CODIGOEMPRESA JOIN FUNCPESSOA FP ON FC.CODIGOFUNCPESSOA = FP.CODIGOFUNCPESSOA AND @CPFFP = "
                     "@CPFR",
                     "I.MATRICULA IS NOT NULL") +
         " UNION " +
         SelectItens("JOIN FUNCPESSOA FP ON @CPFFP = @CPFR JOIN FUNCCONTRATO FC ON FC.CODIGOFUNCPESSOA = "
                     "FP.CODIGOFUNCPESSOA AND FC.CATEGESOCIAL = DM.CODCATEG AND FC.CODIGOEMPRESA = DM.CODIGOEMPRESA",
                     "I.MATRICULA IS NULL");
}

// Returns minutes from "h:ff" with an optional minus sign. For type 6 the fraction is hundredths
// of an hour, so "8:50" gives 480 + 30 = 510; for the other types it is minutes and gives 530.
// Empty text, missing hours and non-digits raise.
double MontarTipoData(int tipo, const std::string& texto) {
  const std::string t = pl::Trim(texto);
  auto invalido = [&]() -> double { throw pl::Exception("Referência inválida: " + t); };
  bool negativo = !t.empty() && t[0] == '-';
  const std::string corpo = negativo ? t.substr(1) : t;
  const auto sep = corpo.find(':');
  const std::string horas = corpo.substr(0, sep);
  std::string fracao = sep == std::string::npos ? "" : corpo.substr(sep + 1);
  if (!Digitos(horas) || horas.size() > 9 || (sep != std::string::npos && !Digitos(fracao))) return invalido();
  // "8:300" is cut to "8:30", while "8:305" raises instead of losing its last digit. A single
  // digit is padded on the right below, because 8.30 written as a number arrives as "8:3" and
  // means 30, not 3.
  if (fracao.size() > 2) {
    // More decimals than minutes or hundredths hold: only zeros may follow.
    if (fracao.find_first_not_of('0', 2) != std::string::npos) return invalido();
    fracao.resize(2);
  }
  while (fracao.size() < 2) fracao += '0';
  const int h = std::stoi(horas), f = std::stoi(fracao);
  double minutos;
  if (tipo == 6) {
    minutos = h * 60.0 + f * 0.6;
  } else {
    if (f >= 60) return invalido();
    minutos = h * 60.0 + f;
  }
  // Multiplying by 0.6 leaves binary noise, which rounding to four decimals removes before values
  // are stored or compared.
  minutos = std::round(minutos * 10000.0) / 10000.0;
  return negativo ? -minutos : minutos;
}

std::map<TnChavePeriodoRemuneracao, std::vector<TnItemRemuneracao>> AgruparItensRemuneracao(
    std::vector<TnItemRemuneracao> itens) {
  // The order decides which copy survives below: the payment join can return an item several times
  // with different dates, and the one with the earliest date comes first and is kept. The groups
  // inherit this order by date and contract.
  std::stable_sort(itens.begin(), itens.end(), [](const TnItemRemuneracao& a, const TnItemRemuneracao& b) {
    return std::tie(a.DataPgto, a.Contrato) < std::tie(b.DataPgto, b.Contrato);
  });
  std::map<TnChavePeriodoRemuneracao, std::vector<TnItemRemuneracao>> grupos;
  std::set<std::vector<std::string>> vistos;
  for (auto& i : itens) {
    // The key identifies the staged item plus its contract. The payment date is left out, so
    // copies differing only in it count as one, while the same item under two contracts stays
    // twice.
    std::vector<std::string> chave{std::to_string(i.Empresa), std::to_string(i.Contrato), std::to_string(i.IndApuracao),
                                   i.CpfTrab,  i.PerApurOriginal, i.IdeDmDev, std::to_string(i.TpInsc), i.NrInsc,
                                   i.CodRubr,  i.CodLotacao,      i.Matricula, i.IdeTabRubr};
    if (!vistos.insert(std::move(chave)).second) continue;
    grupos[{i.Empresa, i.Tipo, i.PerApur}].push_back(std::move(i));
  }
  return grupos;
}

void TnSomasEventos::Somar(int contrato, int evento, double referencia, double valor) {
  // The index maps contract and event to a position in somas_, and emplace changes nothing if the
  // pair is already there. Totals therefore keep the order of first appearance: 8 and 100, then 2
  // and 25 for the same pair, leave one entry of 10 and 125.
  auto [it, novo] = indice_.emplace(std::make_pair(contrato, evento), somas_.size());
  if (novo) somas_.push_back({contrato, evento, 0, 0});
  // The reference is taken after the push_back, which may move the vector's elements.
  auto& s = somas_[it->second];
  s.Referencia += referencia;
  s.Valor += valor;
}

}  // namespace staffdesk
