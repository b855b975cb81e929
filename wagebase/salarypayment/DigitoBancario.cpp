/*
 * Checks agency digits, account digits and ISPB codes, and returns the reason for a refusal as
 * text, empty when there is no objection. The digit checks first settle the form of the input,
 * then ask RegraAgencia or RegraConta for the expected digit and compare the two in Confere. No
 * rule for a bank means no objection, while a rule with an empty digit means the number is too
 * long to be checked.
 */
#include "wagebase/salarypayment/DigitoBancario.h"

#include <optional>
#include <vector>

#include "platform/core/CodigoArrecadacao.h"
#include "wagebase/banklayouts/nmoxOExportCEF.h"

namespace {

bool SoAlgarismos(std::string_view t) {
  // Without this an empty text would pass the loop and count as digits.
  if (t.empty()) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

bool AlgarismoOuLetra(std::string_view t) {
  for (char c : t)
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  return true;
}

// A text of zeros alone comes back empty, which MotivoDigitoConta relies on to skip such accounts.
std::string SemZerosAEsquerda(std::string_view t) {
  const std::size_t i = t.find_first_not_of('0');
  return i == std::string_view::npos ? std::string() : std::string(t.substr(i));
}

// `t` with zeros on the left to `n` digits (t has at most n).
std::string ComZeros(const std::string& t, std::size_t n) { return std::string(n - t.size(), '0') + t; }

// The sum of the digits of `t` by weights 2, 3, ... `maximo`, again from 2,
// from the right.
int SomaModulo11(const std::string& t, int maximo) {
  int soma = 0, peso = 2;
  for (auto it = t.rbegin(); it != t.rend(); ++it) {
    // "1234" with maximo 5 gives 4*2 + 3*3 + 2*4 + 1*5 = 30. Weights run from the right, so zeros
    // on the left would add nothing and callers need not pad.
    soma += (*it - '0') * peso;
    peso = peso == maximo ? 2 : peso + 1;
  }
  return soma;
}

// 11 - remainder, `dez` for 10 and 0 for 11.
std::string OnzeMenosResto(int soma, const char* dez) {
  // d lies between 1 and 11: a sum of 30 leaves 8 and gives "3", a multiple of 11 gives 11 and so
  // "0".
  const int d = 11 - soma % 11;
  if (d == 10) return dez;
  if (d == 11) return "0";
  return std::to_string(d);
}

// What a rule asks of the number it checks: its width and the digit it gives.
struct TRegra {
  // Largura serves only the message for a number that is too long; an empty Digito marks that
  // case.
  std::size_t Largura;
  std::string Digito;
};

std::optional<TRegra> RegraAgencia(int banco, const std::string& agencia) {
  if (banco != 1 && banco != 237) return std::nullopt;
  if (agencia.size() > 4) return TRegra{4, ""};
  return TRegra{4, OnzeMenosResto(SomaModulo11(agencia, 5), banco == 1 ? "X" : "P")};
}

// Caixa's operation of an account type, as its 150 layout writes it ("" none).
std::string OperacaoCaixa(int tipoConta) {
  const std::string op = TmoxOExportCEF::CodigoOper(tipoConta);
  return op == "000" ? std::string() : op;
}

// `conta` without its zeros on the left.
std::optional<TRegra> RegraConta(int banco, int agencia, const std::string& conta, int tipoConta) {
  const std::string ag = std::to_string(agencia < 0 ? 0 : agencia);
  switch (banco) {
    case 1:
      if (conta.size() > 8) return TRegra{8, ""};
      return TRegra{8, OnzeMenosResto(SomaModulo11(conta, 9), "X")};
    case 237: {
      if (conta.size() > 7) return TRegra{7, ""};
      const int resto = SomaModulo11(conta, 7) % 11;
      // A remainder of 1 would give 10, which is no single digit, hence the letter; 0 is caught
      // first because it would give 11.
      return TRegra{7, resto == 0 ? "0" : resto == 1 ? "P" : std::to_string(11 - resto)};
    }
    case 341: {
      // The sizes must be tested before ComZeros, whose unsigned n - t.size() would wrap for a
      // longer text.
      if (conta.size() > 5 || ag.size() > 4) return TRegra{5, ""};
      // Nine digits: weights 2 and 1 from the left are those from the right.
      return TRegra{5, std::to_string(pl::Modulo10Arrecadacao(ComZeros(ag, 4) + ComZeros(conta, 5)))};
    }
    case 104: {
      const std::string operacao = OperacaoCaixa(tipoConta);
      // Here a number that is too long, or an account type with no operation, yields no rule and
      // so no message, unlike the other banks.
      if (operacao.empty() || conta.size() > 8 || ag.size() > 4) return std::nullopt;
      const std::string t = ComZeros(ag, 4) + operacao + ComZeros(conta, 8);
      // One weight per position: 4 of agency, 3 of operation, 8 of account. The loop runs over the
      // text, so an operation of more than three characters would read past the table.
      static const int pesos[] = {8, 7, 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
      int soma = 0;
      for (std::size_t i = 0; i < t.size(); ++i) soma += (t[i] - '0') * pesos[i];
      // Equals 11 minus the remainder, with 10 and 11 both turned into 0: a sum of 30 gives 300 %
      // 11 = 3, a sum of 12 gives 10 and then 0.
      return TRegra{11, std::to_string(soma * 10 % 11 % 10)};
    }
    case 33:
    case 353: {
      if (conta.size() > 8 || ag.size() > 4) return TRegra{8, ""};
      // The "00" has weight 0 and only keeps the account digits aligned with their weights.
      const std::string t = ComZeros(ag, 4) + "00" + ComZeros(conta, 8);
      static const int pesos[] = {9, 7, 3, 1, 0, 0, 9, 7, 1, 3, 1, 9, 7, 3};
      int soma = 0;
      // Only the units of each product count: 9 * 7 = 63 adds 3.
      for (std::size_t i = 0; i < t.size(); ++i) soma += (t[i] - '0') * pesos[i] % 10;
      // The outer % 10 turns the 10 of an exact multiple into 0; a sum of 47 gives 3.
      return TRegra{8, std::to_string((10 - soma % 10) % 10)};
    }
    default:
      return std::nullopt;
  }
}

// Bradesco takes a "0" for a "P".
bool Confere(int banco, std::string_view digito, const std::string& esperado) {
  return digito == esperado || (banco == 237 && esperado == "P" && digito == "0");
}

std::string Entre(std::string_view t) { return "\"" + std::string(t) + "\""; }

}  // namespace

// Must name the same banks as RegraAgencia.
bool AgenciaComDigito(int banco) { return banco == 1 || banco == 237; }

std::string MotivoDigitoAgencia(int banco, int agencia, std::string_view digito) {
  if (digito.empty()) return {};
  if (!AlgarismoOuLetra(digito))
    return "o dígito da agência " + Entre(digito) + " não é um algarismo nem uma letra";
  // A negative agency is treated as 0, here as in RegraConta.
  const std::string ag = std::to_string(agencia < 0 ? 0 : agencia);
  const std::optional<TRegra> regra = RegraAgencia(banco, ag);
  if (!regra) return {};
  if (regra->Digito.empty())
    return "a agência " + ag + " tem mais algarismos que as do banco " + std::to_string(banco) + " (" +
           std::to_string(regra->Largura) + "), e o dígito dela não pode ser conferido";
  if (Confere(banco, digito, regra->Digito)) return {};
  return "o dígito da agência " + Entre(digito) + " não confere: pela regra do banco " +
         std::to_string(banco) + ", o da agência " + ag + " é " + regra->Digito;
}

std::string MotivoDigitoConta(int banco, int agencia, std::string_view conta, std::string_view digito,
                              int tipoConta) {
  if (digito.empty()) return {};
  if (!AlgarismoOuLetra(digito))
    return "o dígito da conta " + Entre(digito) + " não é um algarismo nem uma letra";
  // A number that is no digits (or none at all) is refused elsewhere.
  std::size_t i = 0, f = conta.size();
  while (i < f && conta[i] == ' ') ++i;
  while (f > i && conta[f - 1] == ' ') --f;
  // The trimmed text keeps its zeros for the messages, while the rules get it without them, so
  // "00012345" is measured as five digits.
  const std::string_view gravada = conta.substr(i, f - i);
  if (!SoAlgarismos(gravada)) return {};
  const std::string c = SemZerosAEsquerda(gravada);
  if (c.empty()) return {};
  const std::optional<TRegra> regra = RegraConta(banco, agencia, c, tipoConta);
  if (!regra) return {};
  const std::string numero(gravada);
  if (regra->Digito.empty())
    return "a conta " + numero + " tem mais algarismos que as do banco " + std::to_string(banco) + " (" +
           std::to_string(regra->Largura) + "), e o dígito dela não pode ser conferido";
  if (Confere(banco, digito, regra->Digito)) return {};
  // For this bank the operation enters the sum, so the message shows which one was used.
  const std::string operacao =
      banco == 104 ? std::string(" (operação ") + OperacaoCaixa(tipoConta) + ")" : "";
  return "o dígito da conta " + Entre(digito) + " não confere: pela regra do banco " + std::to_string(banco) +
         ", o da conta " + numero + operacao + " é " + regra->Digito;
}

std::string MotivoIspb(int banco, std::string_view ispb) {
  std::size_t i = 0, f = ispb.size();
  while (i < f && ispb[i] == ' ') ++i;
  while (f > i && ispb[f - 1] == ' ') --f;
  const std::string_view t = ispb.substr(i, f - i);
  // Unlike an empty digit, an empty or blank code is refused, since trimming leaves it with size
  // 0.
  if (t.size() != 8 || !SoAlgarismos(t))
    return "o código ISPB " + Entre(t) + " do banco " + std::to_string(banco) +
           " não é um ISPB (8 algarismos)";
  if (t == "00000000" && banco != 1)
    return "o código ISPB 00000000 cadastrado no banco " + std::to_string(banco) + " é o do Banco do Brasil";
  return {};
}
