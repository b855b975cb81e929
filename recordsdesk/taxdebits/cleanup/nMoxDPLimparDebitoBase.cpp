/*
 * Drives the clean-up of generated tax debits, from the typed items to the messages of each
 * holder. ValidarDado turns the optional items into SQL fragments kept in fields, and has to run
 * before Executar, which appends them to the query that lists the holders. Each holder then goes
 * through ProcessarTitular, where rights and safety checks come before Deletar. A holder that
 * fails a check gets an error node and keeps its debits, while the run goes on with the next one.
 * The fragments name fixed table aliases, so a query that uses them must declare the same ones.
 */
#include "recordsdesk/taxdebits/cleanup/nMoxDPLimparDebitoBase.h"

#include <chrono>
#include <cstdio>
#include <exception>

#include "platform/core/ControleUsuario.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Painel.h"
#include "platform/ui/TipoMensagem.h"
#include "recordsdesk/taxdebits/federal/EtapaTransacao.h"

using namespace pl;

namespace {

// A steady clock does not follow changes of the system time, so the difference of two readings is
// a true duration. A single reading has no meaning as a time of day.
double Segundos() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// "hh:mm:ss.zzz" of a span in seconds.
std::string TempoFormatado(double segundos) {
  // Adding 0.5 rounds to the nearest millisecond. For 3725.5 seconds ms is 3725500, which gives 1
  // hour, 62 % 60 = 2 minutes, 3725 % 60 = 5 seconds and 500 ms: "01:02:05.500". Hours are not
  // wrapped at 24.
  const long long ms = static_cast<long long>(segundos * 1000 + 0.5);
  char b[32];
  std::snprintf(b, sizeof b, "%02lld:%02lld:%02lld.%03lld", ms / 3600000, ms / 60000 % 60, ms / 1000 % 60,
                ms % 1000);
  return b;
}

// Pads to at least four digits without cutting longer codes: 7 gives "0007" and 12345 stays
// "12345".
std::string Codigo4(int codigo) {
  char b[16];
  std::snprintf(b, sizeof b, "%04d", codigo);
  return b;
}

}  // namespace

TnMoxDPLimparDebitoBase::TnMoxDPLimparDebitoBase() {
  // The run owns its transaction.
  FNaoCriarTrans = true;
}

TnMoxDPLimparDebitoBase::~TnMoxDPLimparDebitoBase() = default;

void TnMoxDPLimparDebitoBase::DataModuleCreate() {
  TnDMDovodOroza::DataModuleCreate();
  // Clears the parent node, so a caller that wants its own has to call SetEmpItemPai after this
  // method has run.
  FEmpItemPai = 0;
  FNaoCriarTrans = true;
}

void TnMoxDPLimparDebitoBase::AntesConfigurar(TnFrmVisual& form) {
  TnDMDovodOroza::AntesConfigurar(form);
  SetMsgTreeExibir(true);
}

// --- items ------------------------------------------------------------------------------

bool TnMoxDPLimparDebitoBase::TemParam(const char* alias) const {
  // A missing panel counts as a panel without items, which lets the other item helpers work before
  // the panel exists.
  return npqDovodOroza && npqDovodOroza->ParamUnCheck(alias) != nullptr;
}

std::string TnMoxDPLimparDebitoBase::ParamOpcional(const char* alias) const {
  return TemParam(alias) ? Trim(npqDovodOroza->ParamUnCheck(alias)->AsString()) : std::string();
}

// Creates the item when the form does not have it, hidden and with its alias as caption, so a
// result can be handed to the calling process through the panel. The value is stored as the text
// "True" or "False", which GetParamBool reads back.
void TnMoxDPLimparDebitoBase::SetParamBool(const char* alias, bool valor) {
  if (!TemParam(alias)) {
    ParamItemDef def;
    def.Alias = alias;
    def.Caption = alias;
    def.Visible = false;
    AddParam(def);
  }
  npqDovodOroza->ParamUnCheck(alias)->SetValue(valor ? "True" : "False");
}

bool TnMoxDPLimparDebitoBase::GetParamBool(const char* alias) const {
  return TemParam(alias) && npqDovodOroza->ParamUnCheck(alias)->AsBoolean();
}

// --- parameters into SQL fragments --------------------------------------------------------

void TnMoxDPLimparDebitoBase::ValidarDado() {
  TnDMDovodOroza::ValidarDado();
  TEtapaTransacao trans;

  TDateTime inicio = 0, fim = 0;
  // Text that cannot be read as a date is treated like an empty item: the date stays 0 and no
  // exception leaves the method.
  try {
    if (TemParam("pDataInicial") && !ParamOpcional("pDataInicial").empty())
      inicio = npqDovodOroza->ParamUnCheck("pDataInicial")->AsDate();
  } catch (const std::exception&) {
    inicio = 0;
  }
  try {
    if (TemParam("pDataFinal") && !ParamOpcional("pDataFinal").empty())
      fim = npqDovodOroza->ParamUnCheck("pDataFinal")->AsDate();
  } catch (const std::exception&) {
    fim = 0;
  }
  // The period is widened to whole months: 15/03/2024 to 10/04/2024 becomes 01/03/2024 to
  // 30/04/2024. DateOf drops the time that the end of a month carries.
  FDataInicial = DateOf(StartOfTheMonth(inicio));
  FDataFinal = DateOf(EndOfTheMonth(fim));

  FCodigoGrupoProc = ParamOpcional("pCodigoGrupoProc");
  FCodigoEmpresa = ParamOpcional("pCodigoEmpresa");
  // The processing group stands for the typed companies.
  if (!FCodigoGrupoProc.empty()) FCodigoEmpresa.clear();
  // From here the field changes meaning, from a list of codes to a condition on E.CODIGOEMPRESA,
  // and it stays empty when there is nothing to restrict.
  FCodigoEmpresa = EmpresasGrupoCalculo(StrToIntDef(FCodigoGrupoProc, 0), FCodigoEmpresa, true);
  if (!FCodigoEmpresa.empty()) FCodigoEmpresa = FilterInterval("E.CODIGOEMPRESA", FCodigoEmpresa);

  // The prefixes are the aliases of the holder queries in Executar: S for ESTAB and F for
  // FUNCCONTRATO. CODIGOTERC needs none because that query reads a single table.
  FCodigoEstab = FilterInterval("S.CODIGOESTAB", ParamOpcional("pCodigoEstab"));
  FCodigoFuncContr = FilterInterval("F.CodigoFuncContr", ParamOpcional("pCodigoFuncContr"));
  FCodigoTerc = FilterInterval("CODIGOTERC", ParamOpcional("pCodigoTerc"));

  // Both limits are inclusive and independent: a minimum of 10 alone gives only the >= condition.
  // This and the fragments below refer to the debit table as D.
  FValorMinMax.clear();
  const std::string minimo = ParamOpcional("pValorMinimo");
  if (!minimo.empty()) FValorMinMax += " and D.VALORDEBITO >= " + ValorParaSQL(Variant(minimo), kTipoCampoReal);
  const std::string maximo = ParamOpcional("pValorMaximo");
  if (!maximo.empty()) FValorMinMax += " and D.VALORDEBITO <= " + ValorParaSQL(Variant(maximo), kTipoCampoReal);

  if (TemParam("pTipoGPS1")) FTipoGPS = FilterInterval("D.TIPOGPS", ParamOpcional("pTipoGPS1"));

  const std::string grupoImposto = ParamOpcional("pCodigoGrupoImposto");
  // The group is a column of IMPOSTO, not of the debit, hence the subquery. It matches code and
  // variation together, since both identify the tax.
  FCodigoGrupoImposto =
      grupoImposto.empty()
          ? std::string()
          : " and exists(select 1 from IMPOSTO IG where IG.CODIGOIMPOSTO = D.CODIGOIMPOSTO"
            " and IG.VARIACAOIMPOSTO = D.VARIACAOIMPOSTO and IG.CODIGOGRUPOIMPOSTO = " +
                ValorParaSQL(Variant(grupoImposto)) + ") ";

  FCodigoImposto.clear();
  FVariacaoImposto.clear();
  if (TemParam("pCodigoImposto") && TemParam("pVariacaoImposto")) {
    const std::string imposto = ParamOpcional("pCodigoImposto");
    const std::string variacao = ParamOpcional("pVariacaoImposto");
    if (!imposto.empty()) FCodigoImposto = " and D.CODIGOIMPOSTO = " + ValorParaSQL(Variant(imposto), kTipoCampoInteiro);
    if (!variacao.empty())
      FVariacaoImposto = " and D.VARIACAOIMPOSTO = " + ValorParaSQL(Variant(variacao), kTipoCampoInteiro);
  }

  // Origin keys hold "-" (which a selection text reads as a range) and the
  // per-employee ones end with the contract: each listed key is matched as
  // the beginning of the debit's key.
  FChaveOrigem.clear();
  // Blank entries are skipped, because an empty key would become the pattern "%" and match every
  // key. Two keys give two like conditions joined by "or".
  for (const std::string& k : StrToStrArray(ParamOpcional("pChaveOrigem"), ";")) {
    const std::string chave = Trim(k);
    if (chave.empty()) continue;
    FChaveOrigem += (FChaveOrigem.empty() ? "" : " or ") + std::string("D.CHAVEORIGEM like ") +
                    ValorParaSQL(Variant(chave + "%"));
  }
  // The parentheses keep the "or" inside this condition; without them a matching key would bypass
  // the other filters.
  if (!FChaveOrigem.empty()) FChaveOrigem = " and (" + FChaveOrigem + ") ";

  FIndApuracao.clear();
  if (TemParam("pIndApuracao")) {
    // Anything other than 1 or 2, including an empty item, selects both forms of payment. A panel
    // without the item adds no condition at all.
    const int ind = StrToIntDef(ParamOpcional("pIndApuracao"), 0);
    FIndApuracao = ind == 1   ? " AND D.FORMAPAGAMENTO = 1 "
                   : ind == 2 ? " AND D.FORMAPAGAMENTO = 4 "
                              : " AND D.FORMAPAGAMENTO IN (1, 4) ";
  }
  // Reached only when nothing above has thrown.
  trans.Confirmar();
}

// --- the run ---------------------------------------------------------------------------------

TnNoMsg TnMoxDPLimparDebitoBase::NoTitular() {
  // Creating the node on first use keeps holders with nothing to report out of the tree. Messages
  // about a holder should get their parent from here and not from FEmpItem, which is 0 until the
  // first call.
  if (!FNoTitularCriado) {
    FEmpItem = MsgTree(ntMsgConfirmacao, FTextoTitular, FEmpItemPai);
    FNoTitularCriado = true;
  }
  return FEmpItem;
}

void TnMoxDPLimparDebitoBase::ErroVerificacao(const std::string& mensagem) {
  FTemErro = true;
  // NoTitular has to be called before the icon is set, because it is what gives FEmpItem its
  // value.
  MsgTree(ntMsgErro, mensagem, NoTitular());
  SetarIconErro(FEmpItem);
  if (FEmpItemPai) SetarIconErro(FEmpItemPai);
}

void TnMoxDPLimparDebitoBase::Executar() {
  TnDMDovodOroza::Executar();
  TEtapaTransacao trans;

  // Only missing items are created. A caller that has already set pExecucaoExterna keeps its
  // value.
  for (const char* saida : {"rTemCredito", "pTemProtocolo", "pExecucaoExterna"})
    if (!TemParam(saida)) SetParamBool(saida, false);

  FCodigoPerCalculo = TemParam("pCodigoPerCalculo") ? StrToIntDef(ParamOpcional("pCodigoPerCalculo"), 0) : 0;
  FDebitoGPS = TemParam("pTipoGPS1") ? Trim(npqDovodOroza->ParamUnCheck("pTipoGPS1")->GetText()) : std::string();

  const int tipo = GetTipoLimpeza();
  std::string sql;
  // ProcessarTitular reads these columns by position: the first two are the codes, or just the
  // first for a third party, and the names follow. Changing the order here means changing it there
  // too.
  switch (tipo) {
    case 2:
      sql = " select E.CODIGOEMPRESA ,F.CodigoFuncContr ,E.NOMEEMPRESA ,FP.NOMEFUNC from EMPRESA E"
            " join FUNCCONTRATO F on F.CODIGOEMPRESA = E.CODIGOEMPRESA"
            " join FuncPessoa FP on FP.codigoFuncPessoa = F.codigoFuncPessoa where 1=1 " +
            FCodigoEmpresa + FCodigoFuncContr;
      break;
    case 3:
      // A third party belongs to no company: the company selection has no
      // column to restrict here.
      sql = " select T.CODIGOTERC ,T.NOMETERC from TERCEIRO T where 1=1 " + FCodigoTerc;
      break;
    default:
      sql = " select E.CODIGOEMPRESA ,S.CODIGOESTAB ,S.NOMEESTAB ,S.APELIDOESTAB from EMPRESA E"
            " join ESTAB S on S.CODIGOEMPRESA = E.CODIGOEMPRESA where 1=1 " +
            FCodigoEmpresa + FCodigoEstab;
      break;
  }
  std::unique_ptr<TnClientDataSet> titulares = ExecutarSQL(sql);
  const double inicio = Segundos();
  const bool externa = GetParamBool("pExecucaoExterna");

  for (titulares->First(); !titulares->Eof(); titulares->Next()) ProcessarTitular(*titulares, externa);

  if (!externa) MsgTree(ntMsgInformacao, "Tempo decorrido: " + TempoFormatado(Segundos() - inicio), FEmpItemPai);
  titulares.reset();
  trans.Confirmar();
}

void TnMoxDPLimparDebitoBase::ProcessarTitular(TnClientDataSet& t, bool externa) {
  const int tipo = GetTipoLimpeza();
  if (externa) {
    // The caller's node takes the place of the holder's. Marking it as created makes NoTitular
    // return it without adding a node, so FTextoTitular is not needed.
    FEmpItem = FEmpItemPai;
    FNoTitularCriado = true;
  } else {
    FNoTitularCriado = false;
    FEmpItem = 0;
    switch (tipo) {
      case 2:
        FTextoTitular = Codigo4(t.Fields(0)->AsInteger()) + " - " + t.Fields(2)->AsString() + " - " +
                        t.Fields(3)->AsString();
        break;
      case 3:
        FTextoTitular = Codigo4(t.Fields(0)->AsInteger()) + " - " + t.Fields(1)->AsString();
        break;
      default:
        FTextoTitular = Codigo4(t.Fields(0)->AsInteger()) + " - " + t.Fields(2)->AsString() + " - " +
                        t.Fields(3)->AsString();
        break;
    }
  }
  FTemErro = false;

  // Codes that do not apply to the kind of clean-up are passed as 0. A row (5, 120) of type 2
  // gives company 5 and contract 120, with establishment and third party 0; a row (42) of type 3
  // gives only third party 42.
  const int primeiro = t.Fields(0)->AsInteger();
  const int segundo = tipo == 3 ? 0 : t.Fields(1)->AsInteger();
  const int empresa = tipo == 3 ? 0 : primeiro;
  const int estab = tipo == 1 ? segundo : 0;
  const int contrato = tipo == 2 ? segundo : 0;
  const int terceiro = tipo == 3 ? primeiro : 0;

  try {
    // A refusal arrives as an exception and ends only this holder: its text goes to the holder's
    // node and the loop in Executar continues.
    ControleUsuario()->ValidarAcaoUsuarioMox(primeiro, 1, FDataInicial, FDataFinal);
  } catch (const Exception& e) {
    MsgTree(ntMsgErro, e.what(), NoTitular());
    if (tipo == 2 && FEmpItemPai) SetarIconErro(FEmpItemPai);
    return;
  }

  // An extra check for periods ending in December, made only when one GPS type is selected without
  // its counterpart. For a contract, "6" alone triggers it and "5,6" does not; for a third party
  // the pair is 8 without 7; for an establishment, 2 without 1 and 9.
  if (MonthOf(FDataFinal) == 12) {
    bool dezembro = false;
    if (tipo == 1)
      dezembro = !BitLigado(FDebitoGPS, 1) && BitLigado(FDebitoGPS, 2) && !BitLigado(FDebitoGPS, 9);
    else if (tipo == 2)
      dezembro = FDebitoGPS.find('5') == std::string::npos && FDebitoGPS.find('6') != std::string::npos;
    else
      dezembro = FDebitoGPS.find('7') == std::string::npos && FDebitoGPS.find('8') != std::string::npos;
    if (dezembro && !VerificarPeriodoExclusao(empresa, estab, contrato, terceiro, 0))
      ErroVerificacao("Existem débitos posteriores ao período de limpeza.");
  }
  // The results have opposite senses: VerificarPeriodoExclusao returns true when nothing blocks,
  // while the two checks after it return true when something does. Testing FTemErro first limits
  // each holder to one error and avoids needless queries.
  if (!FTemErro && !VerificarPeriodoExclusao(empresa, estab, contrato, terceiro, 1))
    ErroVerificacao("Existem débitos posteriores ao período de limpeza.");
  if (!FTemErro && (tipo != 1 || !BitLigado(FDebitoGPS, 10)) &&
      VerificarPagamentoDebitos(empresa, estab, contrato, terceiro)) {
    // Besides the message, the calling process can read this item to learn that linked credits
    // were the reason.
    SetParamBool("rTemCredito", true);
    ErroVerificacao("Existem créditos vinculados no período de limpeza.");
  }
  if (!FTemErro && tipo == 1 && VerificarCompensacaoPosterior(empresa, estab))
    ErroVerificacao("Existe a Compensação posteriores a sequência da limpeza!!");
  // Nothing has been deleted up to here, so a holder that fails leaves with its debits untouched.
  if (FTemErro) return;

  const int excluidos = Deletar(empresa, estab, contrato, terceiro);
  if (excluidos >= 1) {
    // NoTitular is called here so that a holder whose checks raised no message still gets its node
    // once debits were deleted.
    MsgTree(ntMsgConfirmacao, "Débitos excluídos: " + std::to_string(excluidos), NoTitular());
  } else if (tipo == 3) {
    MsgTree(ntMsgConfirmacao, "Nenhum Débito excluído.", NoTitular());
  } else if (tipo == 1 && EhCloud() && !externa) {
    // The hosted edition keeps the holder's node even when empty.
    NoTitular();
  }
  // Otherwise a node that got nothing was never created.
}

// Only records the occurrence; the reopening takes place when ReabrirOcorrenciaVask is called
// after the run.
void TnMoxDPLimparDebitoBase::RegistrarOcorrenciaBaixa(const TFiltroBaixaAutomatica& filtro) {
  FControleBaixas.AddFiltroBaixa(filtro, std::string());
}

// Substituto: the brand library's clearing of the union-contribution slips — the links of the company's slips
// of the period are cleared.
void TnMoxDPLimparDebitoBase::SetarParaNullChaveDebitoGRCS(TDateTime inicio, TDateTime fim, int codigoEmpresa) {
  // A slip belongs to the period by its DATAINICIAL, with both ends included. The last condition
  // leaves slips that have no link out of the update, so repeating the call changes nothing. The
  // values follow the order of the markers: company, start, end.
  ExecutarSQLDireto(
      "update GRCS set CHAVEDEBITOSIND = null where CODIGOEMPRESA = :pCodigoEmpresa"
      " and DATAINICIAL between :pDataInicial and :pDataFinal and CHAVEDEBITOSIND is not null",
      VarArrayOf({codigoEmpresa, Variant::FromDate(inicio), Variant::FromDate(fim)}));
}
