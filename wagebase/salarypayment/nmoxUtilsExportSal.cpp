#include "wagebase/salarypayment/nmoxUtilsExportSal.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "wagebase/salarypayment/Dadossalario.h"

using namespace pl;

std::string TnmoxUtilsExportSal::PegarCodigoOper() const {
  std::string codigo;
  switch (TipoConta) {
    case 1:
      codigo = "01";
      break;
    case 2:
      codigo = "05";
      break;
    case 3:
      codigo = "03";
      break;
    case 4:
      codigo = "04";
      break;
    case 5:
      // An electronic account is a deposit account: credited as a checking account.
      codigo = "01";
      break;
    case 6:
      codigo = "02";  // cheque for payment (G029)
      break;
    default:
      codigo = "00";
      break;
  }
  // A DOC becomes a TED to another holder when the amount reaches the threshold.
  if (codigo == "03" && ValorTransfEletronica > 0 && ValorCredito >= ValorTransfEletronica) codigo = "41";
  return codigo;
}

std::string TnmoxUtilsExportSal::PegarCodigoCamera() const {
  const int oper = StrToInt(PegarCodigoOper());
  if (oper == 3) return "700";
  if (oper == 41) return "018";
  return "000";
}

std::string TnmoxUtilsExportSal::PegarCodigoOperPixFebraban() const {
  // Salaries credited to checking, savings and salary-card accounts alike;
  // "20" is the suppliers' service.
  return (TipoConta == 1 || TipoConta == 2 || TipoConta == 4) ? "30" : "20";
}

std::string TnmoxUtilsExportSal::PegarTipoContaPixFebraban() const {
  if (TipoConta == 2) return "03";
  if (TipoConta == 4) return "02";
  return "01";
}

std::string TnmoxUtilsExportSal::PegarCodigoTipoPgto() const {
  if (TipoGeracao == "T") return "20";
  // Itaú's table of payment types and forms allows salaries (30) in a
  // checking account, on a salary card and by DOC or TED to another holder
  // (account type 3), not in a savings account (type 2), which stays in the
  // suppliers' service (20). Alimony is paid from the payroll: Itaú names it
  // among the salaries' entries (HP10), so its beneficiary goes there too.
  if (TipoConta == 1 || TipoConta == 3 || TipoConta == 4) {
    if (TipoGeracao != "P" && EhDiretorDividendo() && (TipoContr == 4 || TipoContr == 8) && IdentServ > 0)
      return FormatFloat("00", IdentServ);
    return "30";
  }
  return "20";
}

std::string TnmoxUtilsExportSal::PegarTipoServico() const {
  // FEBRABAN's service '30' (Pagamento Salários) takes a salary by DOC or
  // TED (account type 3) as any other credit (G029 keeps only the salary
  // card to it): only third parties and contract types 11 and 12 are
  // suppliers' payments ('20').
  if (TipoExportacao == 4) return VerificarTerceiros() ? "20" : "30";
  return TipoContr == 11 || TipoContr == 12 ? "20" : "30";
}

bool TnmoxUtilsExportSal::VerificaTipoContratoContaTerceiros() const {
  if (TipoExportacao == 4) return VerificarTerceiros();
  return TipoContr == 11 || TipoContr == 12 || TipoConta == 3;
}

bool TnmoxUtilsExportSal::VerificarTerceiros() const { return !IdCliEmp.empty() && IdCliEmp[0] == 'T'; }

bool TnmoxUtilsExportSal::EhPensaoAlimenticia() const { return TipoGeracao == "P"; }

std::string TnmoxUtilsExportSal::PegarFinalidadeDoc() const {
  // The employee's status ("21") belongs only to salaries credited in an
  // Itaú checking account (PegarValidadorBanco), not to a DOC or TED.
  std::string r = "  ";
  if (StrToInt(PegarCodigoOper()) == 3) {
    // "13": Itaú's alimony, FEBRABAN's "others" (it has no alimony code).
    if (EhPensaoAlimenticia())
      r = "13";
    else if (TipoServico == 10)
      r = "04";
    else if (TipoServico == 20)
      r = "07";
    else if (TipoServico == 30)
      r = "06";
  }
  return r;
}

std::string TnmoxUtilsExportSal::PegarFinalidadeTed() const {
  if (StrToInt(PegarCodigoOper()) == 41) {
    // The central bank's purpose 00101, alimony.
    if (EhPensaoAlimenticia()) return "00101";
    if (TipoServico == 10) return "00003";
    if (TipoServico == 20) return "00005";
    if (TipoServico == 30) return "00004";
  }
  return "     ";
}

std::string TnmoxUtilsExportSal::PegarValidadorBanco() const {
  if (PegarCodigoTipoPgto() == "30" && PegarCodigoOper() == "01") {
    std::string parte;
    // The status is the employee's: a beneficiary has none.
    if (Razao == "0810" || TipoGeracao != "F")
      parte = "  ";
    else if (CategeSocial == 901)
      parte = "51";
    else
      parte = "21";
    return parte + "     ";
  }
  return PegarFinalidadeDoc() + PegarFinalidadeTed();
}

bool TnmoxUtilsExportSal::EhCodOperJaImpressa() {
  const std::string codigo = PegarCodigoOper();
  if (!ContaCodigoOper) ContaCodigoOper = std::make_unique<std::map<std::string, int>>();
  if (ContaCodigoOper->count(codigo)) return true;
  ContaCodigoOper->emplace(codigo, TipoConta);
  return false;
}

int TnmoxUtilsExportSal::PegarTipoInscricao(int tipoInscr) { return tipoInscr == 3 ? 1 : tipoInscr; }

std::string TnmoxUtilsExportSal::PegarNumeroInscricao(int tipoInscr, std::string_view inscrFederal,
                                                      std::string_view cpfRespCno) {
  return std::string(tipoInscr == 3 ? cpfRespCno : inscrFederal);
}

std::string TnmoxUtilsExportSal::RemoverCaracteresEspeciais(std::string_view texto) {
  // Applied entry by entry with replace-all, as the table stands (repeats and
  // the empty entry included); the blank goes before its runs of two and three.
  // clang-format off
  static const char* const kTabela[] = {
      "<", ">", "!", "@", "#", "$", "%", "¨", "&", "*", "(", ")", "_", "+", "=",  "{",   "}",    "[",
      "]", "?", ";", ":", ",", "|", "*", "\"", "~", "^", "´", "`", "¨", "æ", "Æ", "ø",  "£",   "Ø",
      "ƒ", "ª", "º", "¿", "®", "½", "¼", "ß", "µ", "þ", "ý", "Ý", ".", "/", "\\", "§",  "-",   "",
      " ", "  ", "   ", "'"};
  // clang-format on
  std::string r(texto);
  for (const char* entrada : kTabela) {
    if (*entrada) r = StringReplace(r, entrada, "", rfReplaceAll);
  }
  return r;
}

std::string TnmoxUtilsExportSal::LetraDocumento(std::string_view chaveFavorecido, int categeSocial,
                                                int codigoTipoCalc, bool folhaMesmaDataPgto) {
  if (!chaveFavorecido.empty() && chaveFavorecido[0] == 'T') return "M";
  if (categeSocial == 111) return "I";
  switch (codigoTipoCalc) {
    case 0:
    case 50:
    case 52:
    case 60:
      return folhaMesmaDataPgto ? "M" : "O";
    case 1:
      return "M";
    case 7:
    case 9:
      return folhaMesmaDataPgto ? "M" : "C";
    case 8:
      return "A";
    case 10:
      return "L";
    case 12:
      return "P";
    case 15:
      return "G";
    case 20:
      return "D";
    case 21:
      return "F";
    default:
      return "M";
  }
}

std::string TnmoxUtilsExportSal::ObterNumDocAtribuidoParaEmpresa(const TArqSal& dados, int idx,
                                                                 bool folhaMesmaDataPgto) {
  const TRegE& r = dados.GetRegE(idx);
  const std::string& chave = r.ChaveFavorecido;
  const std::string primeira = chave.empty() ? std::string() : chave.substr(0, 1);
  const std::string resto = chave.size() > 1 ? chave.substr(1) : std::string();
  return primeira + LetraDocumento(chave, r.CategeSocial, r.CodigoTipoCalc, folhaMesmaDataPgto) +
         FormatDateTime("ddmm", r.DataPgto) + PreencherZeros(IntToStr(r.CodigoBenef), 4) +
         PreencherZeros(resto, 10);
}
