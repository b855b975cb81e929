// The safety checks of the debit clean-up: later generated debits, credits
// linked to the debits, later uses of an INSS compensation and settled
// protocol items. They only read.
#include <exception>

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/CatalogoSchema.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/TipoMensagem.h"
#include "recordsdesk/taxdebits/cleanup/nMoxDPLimparDebitoBase.h"

using namespace pl;

// Returns true when no generated debit stands in the way, false when one is found. tipoVerificacao
// 1 looks for debits dated after the reference day; other values look for debits dated exactly on
// it and limited to fixed TIPOGPS values.
bool TnMoxDPLimparDebitoBase::VerificarPeriodoExclusao(int codigoEmpresa, int codigoEstab, int codigoFuncContr,
                                                       int codigoTerc, int tipoVerificacao) {
  // The reference is the first day of the final date's month: a final date of 31/03/2024 gives
  // 01/03/2024, and DATALCTOCTR is compared with that day.
  const TDateTime referencia = DateOf(StartOfTheMonth(FDataFinal));
  const bool posteriores = tipoVerificacao == 1;
  const std::string tabela = GetNomeTabelaDebito();
  std::string sql;
  Variant valores;
  // The clean-up type decides whose debits are searched: 2 a contract of the company, 3 a
  // CODIGOTERC with no company condition, anything else an establishment. Each branch fills
  // valores in the order its placeholders appear in the text.
  switch (GetTipoLimpeza()) {
    case 2:
      sql = " select min(D.CODIGOEMPRESA) from " + tabela +
            " D where D.CODIGOEMPRESA = :pCodigoEmpresa and D.CodigoFuncContr = :pCodigoFuncContr" +
            (posteriores ? " and D.DATALCTOCTR > :pDataLctoCtr and D.CHAVEORIGEM is not null "
                         : " and D.DATALCTOCTR = :pDataLctoCtr and D.CHAVEORIGEM is not null and D.TIPOGPS = 5 ");
      valores = VarArrayOf({codigoEmpresa, codigoFuncContr, Variant::FromDate(referencia)});
      break;
    case 3:
      sql = " select min(D.CODIGOTERC) from " + tabela + " D where D.CODIGOTERC = :pCodigoTerc" +
            (posteriores ? " and D.DATALCTOCTR > :pDataLctoCtr and D.CHAVEORIGEM is not null "
                         : " and D.DATALCTOCTR = :pDataLctoCtr and D.CHAVEORIGEM is not null and D.TIPOGPS = 7 ");
      valores = VarArrayOf({codigoTerc, Variant::FromDate(referencia)});
      break;
    default:
      sql = " select min(D.CODIGOEMPRESA) from " + tabela +
            " D where D.CODIGOEMPRESA = :pCodigoEmpresa and D.CODIGOESTAB = :pCodigoEstab" +
            (posteriores
                 ? " and D.DATALCTOCTR > :pDataLctoCtr and D.CHAVEORIGEM is not null "
                 : " and D.DATALCTOCTR = :pDataLctoCtr and D.CHAVEORIGEM is not null and D.TIPOGPS IN (1, 9, 10) ");
      valores = VarArrayOf({codigoEmpresa, codigoEstab, Variant::FromDate(referencia)});
      break;
  }
  sql += FValorMinMax + FCodigoGrupoImposto + FCodigoImposto + FVariacaoImposto;
  // The chosen GPS types narrow the search only for checks 1 and 10; for other values the fixed
  // TIPOGPS condition of the branch above is the only one on the type.
  if (tipoVerificacao == 1 || tipoVerificacao == 10) sql += FTipoGPS;
  sql += " and D.CHAVEORIGEM like 'MOX-%' ";
  auto ds = ExecutarSQL(sql, valores);
  // An aggregate without grouping gives one row even when nothing matches, so the field can be
  // read without an Eof test. Null then means no debit was found, and a code of 0 is treated the
  // same way.
  return ds->Fields(0)->IsNull() || ds->Fields(0)->AsInteger() == 0;
}

// Returns true when at least one credit is linked to a generated debit of the selection, found by
// joining the credit table to the debit table on the debit key. The table and key names come from
// virtual methods, so one query serves each kind of debit; a subclass whose credits are deleted
// along with the debits overrides this to answer false.
bool TnMoxDPLimparDebitoBase::VerificarPagamentoDebitos(int codigoEmpresa, int codigoEstab, int codigoFuncContr,
                                                        int codigoTerc) {
  const std::string credito = GetNomeTabelaCredito();
  const std::string debito = GetNomeTabelaDebito();
  const std::string chave = GetCampoChaveDebito();
  const Variant inicio = Variant::FromDate(FDataInicial), fim = Variant::FromDate(FDataFinal);
  std::string sql;
  Variant valores;
  switch (GetTipoLimpeza()) {
    case 2:
      sql = " select min(D.CODIGOEMPRESA) from " + credito + " C join " + debito + " D on D." + chave + " = C." +
            chave + " where D.CODIGOEMPRESA = :pCodigoEmpresa and D.CodigoFuncContr = :pCodigoFuncContr ";
      valores = VarArrayOf({codigoEmpresa, codigoFuncContr, inicio, fim});
      break;
    case 3:
      sql = " select min(D.CODIGOTERC) from " + credito + " C join " + debito + " D on D." + chave + " = C." +
            chave + " where D.CODIGOTERC = :pCodigoTerc ";
      valores = VarArrayOf({codigoTerc, inicio, fim});
      break;
    default:
      sql = " select min(C.CODIGOEMPRESA) from " + credito + " C join " + debito +
            " D on D.CODIGOEMPRESA = C.CODIGOEMPRESA and D.CODIGOESTAB = C.CODIGOESTAB and D." + chave + " = C." +
            chave + " where C.CODIGOEMPRESA = :pCodigoEmpresa and C.CODIGOESTAB = :pCodigoEstab ";
      valores = VarArrayOf({codigoEmpresa, codigoEstab, inicio, fim});
      break;
  }
  // Appended after the branch's own conditions, so the two dates must stay last in valores. Debits
  // with SITUACAODEBITO 1 are left out and do not hold the clean-up back.
  std::string condicao = " and D.DATALCTOCTR between :pDataInicial and :pDataFinal  and D.SITUACAODEBITO <> 1 " +
                         FValorMinMax + FCodigoGrupoImposto + FCodigoImposto + FVariacaoImposto + FTipoGPS +
                         FChaveOrigem + FIndApuracao;
  if (TemParam("pTipoGPS1")) {
    const std::string tipos = ParamOpcional("pTipoGPS1");
    if (BitLigado(tipos, 9) || BitLigado(tipos, 10)) condicao += PegarFiltroChaveDebitoGPSProcesso(codigoEmpresa) + " ";
  }
  sql += " and D.CHAVEORIGEM like 'MOX%' " + condicao;
  auto ds = ExecutarSQL(sql, valores);
  return !ds->Fields(0)->IsNull() && ds->Fields(0)->AsInteger() != 0;
}

// Returns true when an INSS compensation inside the selection has a later use, by ORDEM, outside
// it. It applies only to the DEBITOGPS table and when pTipoGPS1 exists; otherwise the answer is
// false without a query.
bool TnMoxDPLimparDebitoBase::VerificarCompensacaoPosterior(int codigoEmpresa, int codigoEstab) {
  if (UpperCase(GetNomeTabelaDebito()) != "DEBITOGPS" || !TemParam("pTipoGPS1")) return false;
  const std::string tipos = ParamOpcional("pTipoGPS1");
  const std::string estabs = TemParam("pCodigoEstab") ? npqDovodOroza->ParamUnCheck("pCodigoEstab")->AsString()
                                                      : std::string();
  const std::string c0 = FilterInterval("I.TIPOGPS", tipos);
  const std::string c1 = FilterInterval("I.CODIGOESTAB", estabs);
  // c2 and c3 keep only the later rows outside the selection. With types and establishments both
  // given they join as AND (NOT(types) OR NOT(establishments) ), so a row counts if it fails
  // either filter. With establishments alone the result is AND NOT(establishments), and with
  // neither nothing is added.
  std::string c2 = FilterInterval("II.TIPOGPS", tipos, tiNumeric, 0, false);
  if (!c2.empty()) c2 = " AND (NOT(" + c2 + ")";
  std::string c3 = FilterInterval("II.CODIGOESTAB", estabs, tiNumeric, 0, false);
  if (!c3.empty()) c3 = (c2.empty() ? " AND NOT(" : " OR NOT(") + c3 + ")";
  if (!c2.empty()) c3 += " )";
  // For an external run whose pParamsCodigoEstab is present but empty, later uses count only
  // within the same establishment. The first half of the union already has that condition, so c4
  // goes to the second half alone.
  const std::string c4 =
      TemParam("pParamsCodigoEstab") && ParamOpcional("pParamsCodigoEstab").empty() && GetParamBool("pExecucaoExterna")
          ? " AND II.CODIGOESTAB = I.CODIGOESTAB "
          : std::string();
  // The first half checks the given establishment; the second spans the selected establishments,
  // but only for compensations whose COMPET reaches the company's DATACOMPENSACAOCRUZADA. If a
  // selected row has ORDEM 1 and an unselected one ORDEM 2, 1 < 2 returns a row. If both are
  // selected, max() is null, the comparison is not true and nothing is returned.
  const std::string sql =
      "select 1 from INSSCOMPDET I where I.CODIGOEMPRESA = :PCODIGOEMPRESA and I.CODIGOESTAB = :PCODIGOESTAB"
      " and I.COMPETCOMP between :pDataInicial and :pDataFinal " +
      c0 +
      " and I.ORDEM < (select max(II.ORDEM) from INSSCOMPDET II where II.CODIGOEMPRESA = I.CODIGOEMPRESA"
      " and II.CODIGOESTAB = I.CODIGOESTAB and II.COMPETCOMP = I.COMPETCOMP"
      " and II.CODIGOINSSCOMP = I.CODIGOINSSCOMP " +
      c2 + c3 +
      ") union select 1 from INSSCOMPDET I where I.CODIGOEMPRESA = :PCODIGOEMPRESA"
      " and I.COMPETCOMP between :pDataInicial and :pDataFinal " +
      c0 + c1 +
      " and I.ORDEM < (select max(II.ORDEM) from INSSCOMPDET II where II.CODIGOEMPRESA = I.CODIGOEMPRESA"
      " and II.CODIGOINSSCOMP = I.CODIGOINSSCOMP and II.COMPETCOMP = I.COMPETCOMP " +
      c2 + c3 + c4 +
      ") and exists(select 1 from INSSCOMP D join CFGEMPRESAMOX cfg on cfg.CODIGOEMPRESA = D.CODIGOEMPRESA"
      " where D.CODIGOEMPRESA = I.CODIGOEMPRESA and D.CODIGOINSSCOMP = I.CODIGOINSSCOMP"
      " and D.COMPET >= cfg.DATACOMPENSACAOCRUZADA)";
  // The names repeat in both halves of the union, but each value is given once, in the order the
  // names first appear.
  auto ds = ExecutarSQL(sql, VarArrayOf({codigoEmpresa, codigoEstab, Variant::FromDate(FDataInicial),
                                         Variant::FromDate(FDataFinal)}));
  return !ds->IsEmpty();
}

bool TnMoxDPLimparDebitoBase::ExisteCampoTabela(const std::string& tabela, const std::string& campo) {
  // Both names are trimmed and put in upper case before the lookup, so callers may write them in
  // mixed case, as with "CodigoProtocolo".
  return ColunaDoSchema(UpperCase(Trim(tabela)), UpperCase(Trim(campo)));
}

// Returns true when the user cancels because of a settled protocol item, false when the clean-up
// may go on. On the way it collects the protocol items tied to the debits in FListaProtocolo. It
// walks debitos from the first row and leaves the cursor moved, so a caller must position it again
// before reading.
bool TnMoxDPLimparDebitoBase::VerificarProtocolos(TnClientDataSet& debitos, int codigoEmpresa, int codigoEstab) {
  const std::string tabela = GetNomeTabelaDebito();
  const std::string chave = GetCampoChaveDebito();
  // A debit table without the protocol column cannot be linked to one, and the query below would
  // fail on the missing field.
  if (!ExisteCampoTabela(tabela, "CodigoProtocolo")) return false;
  auto itens = ExecutarSQL(
      "select D." + chave +
          " CHAVEDEBITO, D.CODIGOPROTOCOLO, PI.CODIGOIMPOSTO, PI.VARIACAOIMPOSTO, PI.VENCIMENTO, PI.SEQITEMPRO,"
          " P.DATAHORABAIXA from " +
          tabela +
          " D join PROTOCOLO P on P.CODIGOEMPRESA = D.CODIGOEMPRESA and P.CODIGOESTAB = D.CODIGOESTAB"
          " and P.CODIGOPROTOCOLO = D.CODIGOPROTOCOLO"
          " join PROTOCOLOITEM PI on P.CODIGOPROTOCOLO = PI.CODIGOPROTOCOLO"
          " where D.CODIGOEMPRESA = :pCodigoEmpresa and D.CODIGOESTAB = :pCodigoEstab"
          " order by CHAVEDEBITO, PI.CODIGOIMPOSTO, PI.VARIACAOIMPOSTO, PI.VENCIMENTO",
      VarArrayOf({codigoEmpresa, codigoEstab}));
  if (itens->IsEmpty()) return false;
  // SetRange below works on the leading fields of this index, so debit key, tax and variation must
  // come first; VENCIMENTO only orders the items within a range.
  itens->SetIndexFieldNames("CHAVEDEBITO;CODIGOIMPOSTO;VARIACAOIMPOSTO;VENCIMENTO");

  TField* fChave = debitos.FieldByName(chave);
  TField* fImposto = debitos.FieldByName("CODIGOIMPOSTO");
  TField* fVariacao = debitos.FieldByName("VARIACAOIMPOSTO");
  bool perguntado = false;
  TnNoMsg lista = 0;
  for (debitos.First(); !debitos.Eof(); debitos.Next()) {
    const Variant k = fChave->AsVariant(), imp = fImposto->AsVariant(), var = fVariacao->AsVariant();
    itens->SetRange({k, imp, var}, {k, imp, var});
    for (itens->First(); !itens->Eof(); itens->Next()) {
      const int protocolo = itens->FieldByName("CODIGOPROTOCOLO")->AsInteger();
      const int imposto = itens->FieldByName("CODIGOIMPOSTO")->AsInteger();
      const int variacao = itens->FieldByName("VARIACAOIMPOSTO")->AsInteger();
      const int seq = itens->FieldByName("SEQITEMPRO")->AsInteger();
      // A filled DATAHORABAIXA marks the protocol as settled. Only these items raise the question
      // and the messages; open ones go straight to the list.
      if (!itens->FieldByName("DATAHORABAIXA")->IsNull()) {
        // The question is asked once per call, at the first settled item, and the answer holds for
        // all later ones.
        if (!perguntado) {
          perguntado = true;
          // Unattended, the question takes "Cancelar".
          const int r = nMessageDlg("Débito vinculado a protocolo já baixado\r\n\r\nO item do protocolo será cancelado.",
                                    mtError, {"Continuar", "Cancelar"}, 1, 1);
          // The answer is the button's position, so 0 is "Continuar" and anything else stops the
          // clean-up. The range is lifted before leaving, as at the end of each debit.
          if (r != 0) {
            itens->CancelRange();
            return true;
          }
          lista = MsgTree(ntMsgConfirmacao, "Relação dos Protocolos Vinculados no período de limpeza:", NoTitular());
        }
        const TKeyProtocoloMsg km{codigoEmpresa, codigoEstab, protocolo, imposto, variacao, fChave->AsInteger()};
        // The insert succeeds only for a key not seen before, so a repeated combination adds no
        // second line. The key has no SEQITEMPRO: items differing only in that share one message.
        if (FListaProtocoloMsg.insert(km).second)
          MsgTree(ntMsgConfirmacao,
                  "Protocolo: " + itens->FieldByName("CODIGOPROTOCOLO")->AsString() + ", N° Debito: " +
                      itens->FieldByName("CHAVEDEBITO")->AsString() + ", Imposto: " +
                      itens->FieldByName("CODIGOIMPOSTO")->AsString() + ", Variação: " +
                      itens->FieldByName("VARIACAOIMPOSTO")->AsString() + ", Vencimento: " +
                      itens->FieldByName("VENCIMENTO")->AsString(),
                  lista);
      }
      // Here SEQITEMPRO is part of the key and the debit is not, so an item reached through two
      // debits is kept once.
      const TKeyProtocolo kp{codigoEmpresa, codigoEstab, protocolo, seq, imposto, variacao};
      FListaProtocolo[kp] = kp;
    }
    itens->CancelRange();
  }
  return false;
}
