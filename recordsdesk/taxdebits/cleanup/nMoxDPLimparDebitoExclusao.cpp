// The deletion of a holder's generated debits of the clean-up period and of
// what the generation attached to them. It runs in the run's transaction;
// the debit rows themselves leave the table last, once every statement that
// reads them has run.
#include <exception>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Painel.h"
#include "recordsdesk/taxdebits/cleanup/nMoxDPLimparDebitoBase.h"

using namespace pl;

int TnMoxDPLimparDebitoBase::Deletar(int codigoEmpresa, int codigoEstab, int codigoFuncContr, int codigoTerc) {
  const int tipo = GetTipoLimpeza();
  const std::string tabela = GetNomeTabelaDebito();
  const std::string tabelaU = UpperCase(tabela);
  const std::string chave = GetCampoChaveDebito();
  const bool gps = tabelaU == "DEBITOGPS";
  const bool fgts = tabelaU == "DEBITOFGTS";
  const Variant inicio = Variant::FromDate(FDataInicial), fim = Variant::FromDate(FDataFinal);

  std::string sql;
  Variant valores;
  if (tipo == 2) {
    sql = " select D.CODIGOEMPRESA ,D." + chave +
          " ,D.CHAVEACUM ,D.CODIGOIMPOSTO ,D.VARIACAOIMPOSTO ,D.VALORINDEVIDO ,D.DATAVENCIMENTO from " + tabela +
          " D where D.CODIGOEMPRESA = :pCodigoEmpresa and D.CodigoFuncContr = :pCodigoFuncContr"
          " and D.DATALCTOCTR between :pDataInicial and :pDataFinal and D.CHAVEORIGEM is not null ";
    valores = VarArrayOf({codigoEmpresa, codigoFuncContr, inicio, fim});
  } else if (tipo == 3) {
    sql = " select D." + chave + " ,D.CHAVEACUM ,D.CODIGOIMPOSTO ,D.VARIACAOIMPOSTO ,D.VALORINDEVIDO ,D.DATAVENCIMENTO from " +
          tabela +
          " D where D.CODIGOTERC = :pCodigoTerc and D.DATALCTOCTR between :pDataInicial and :pDataFinal"
          " and D.CHAVEORIGEM is not null ";
    valores = VarArrayOf({codigoTerc, inicio, fim});
  } else {
    sql = " select D.CODIGOEMPRESA ,D." + chave + (fgts ? std::string() : " , D.CHAVEACUM \r\n") +
          " ,D.CODIGOIMPOSTO ,D.VARIACAOIMPOSTO " + (fgts ? std::string() : " , D.VALORINDEVIDO \r\n") +
          " ,D.DATALCTOCTR ,D.DATAVENCIMENTO " + (gps ? ",D.TIPOGPS \r\n" : "") + " from " + tabela +
          " D where D.CODIGOEMPRESA = :pCodigoEmpresa and D.CODIGOESTAB = :pCodigoEstab"
          " and D.DATALCTOCTR between :pDataInicial and :pDataFinal and D.CHAVEORIGEM is not null ";
    valores = VarArrayOf({codigoEmpresa, codigoEstab, inicio, fim});

    std::string fpas;
    if (fgts) {
      if (TemParam("pCodigoFPAS") && StrToIntDef(ParamOpcional("pCodigoFPAS"), 0) > 0)
        fpas = std::to_string(StrToIntDef(ParamOpcional("pCodigoFPAS"), 0));
      if (FCodigoPerCalculo > 0) {
        const std::string tiposFGTS = ParamOpcional("pTipoFGTS");
        if (TemParam("pTipoFGTS") && !tiposFGTS.empty())
          sql += " and exists(select 1 from DEBITOFGTSFUNC DFF where DFF.CODIGOEMPRESA = D.CODIGOEMPRESA"
                 " and DFF.CHAVEDEBITOFGTS = D.CHAVEDEBITOFGTS and DFF.DATALCTOCTR = D.DATALCTOCTR " +
                 FilterInterval("DFF.TIPOFGTS", tiposFGTS) + " )";
        if (FCodigoImposto.empty() && FVariacaoImposto.empty())
          sql += " and not((D.CODIGOIMPOSTO = 9000) and (D.VARIACAOIMPOSTO = 71)) ";
      }
    }
    if (TemParam("pTipoGPS1")) {
      const std::string tipos = ParamOpcional("pTipoGPS1");
      if (BitLigado(tipos, 9) || BitLigado(tipos, 10)) {
        if (BitLigado(tipos, 10)) sql += " AND D.SITUACAODEBITO <> 3 ";
        sql += PegarFiltroTipoGPSProcesso(codigoEmpresa);
      }
    }
    if (!fpas.empty()) sql += " AND (D.CODIGOFPAS = " + fpas + " or D.CODIGOFPAS is null) ";
  }
  sql += FValorMinMax + FCodigoGrupoImposto + FCodigoImposto + FVariacaoImposto + FTipoGPS + FChaveOrigem +
         FIndApuracao + " Order By  D.DATALCTOCTR Desc ,D." + chave + " Desc ";

  std::unique_ptr<TnClientDataSet> debitos = ExecutarSQL(sql, valores);
  FListaProtocolo.clear();
  FListaProtocoloMsg.clear();
  FListaSeqComp.clear();
  struct TFim {
    TnMoxDPLimparDebitoBase* s;
    ~TFim() {
      s->FListaProtocolo.clear();
      s->FListaProtocoloMsg.clear();
      s->FListaSeqComp.clear();
    }
  } fimLista{this};

  TField* fAcum = debitos->FindField("CHAVEACUM");
  TField* fIndevido = debitos->FindField("VALORINDEVIDO");
  TField* fChave = debitos->FieldByName(chave);
  TField* fImposto = debitos->FieldByName("CODIGOIMPOSTO");
  TField* fVariacao = debitos->FieldByName("VARIACAOIMPOSTO");
  TField* fVencimento = debitos->FieldByName("DATAVENCIMENTO");

  if (VerificarProtocolos(*debitos, codigoEmpresa, codigoEstab)) {
    SetParamBool("pTemProtocolo", true);
    return 0;
  }
  AntesDeletar(codigoEmpresa, codigoEstab, codigoFuncContr, codigoTerc);

  // (company, key) of each debit to delete; kind 3 has the key alone.
  std::vector<std::vector<Variant>> excluidos;
  const TDateTime mesAnterior = DateOf(IncMonth(FDataInicial, -1));
  while (!debitos->IsEmpty()) {
    debitos->First();
    const Variant chaveDebito = fChave->AsVariant();
    if (fAcum && fAcum->IsNull()) {
      std::string upd;
      Variant v;
      if (tipo == 2) {
        upd = " update " + tabela +
              " set CHAVEACUM = null where CODIGOEMPRESA = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr"
              " and CHAVEACUM = :pChaveAcum and DATALCTOCTR < :pDataLctoCtr ";
        v = VarArrayOf({codigoEmpresa, codigoFuncContr, Variant(chaveDebito.AsString()), inicio});
      } else if (tipo == 3) {
        upd = " update " + tabela +
              " set CHAVEACUM = null where CODIGOTERC = :pCodigoTerc and CHAVEACUM = :pChaveAcum"
              " and DATALCTOCTR < :pDataLctoCtr ";
        v = VarArrayOf({codigoTerc, Variant(chaveDebito.AsString()), inicio});
      } else {
        if (tabelaU == "DEBITOFEDERAL") LimparChaveInformeRendimento(codigoEmpresa, chaveDebito);
        // A GPS debit gathers by its key alone, the others by company and key.
        const std::string acum =
            gps ? chaveDebito.AsString() : std::to_string(codigoEmpresa) + "|" + chaveDebito.AsString();
        if (gps) LimparCompensacaoINSS(*debitos, codigoEmpresa, codigoEstab);
        upd = " update " + tabela +
              " set CHAVEACUM = null where CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB = :pCodigoEstab"
              " and CHAVEACUM = :pChaveAcum and DATALCTOCTR < :pDataLctoCtr ";
        v = VarArrayOf({codigoEmpresa, codigoEstab, Variant(acum), inicio});
      }
      ExecutarSQLDireto(upd, v);
      if (fIndevido && !fIndevido->IsNull() && fIndevido->AsFloat() > 0) {
        const Variant imp = fImposto->AsVariant(), var = fVariacao->AsVariant();
        if (tipo == 2)
          ExecutarSQLDireto(
              " update CREDITOINDEVFEDERAL set CHAVEDEBITOFED = null where CODIGOEMPRESA = :pCodigoEmpresa"
              " and CodigoFuncContr = :pCodigoFuncContr and DATALCTOCTR = :pDataLctoCtr"
              " and CODIGOIMPOSTO = :pCodigoImposto and VARIACAOIMPOSTO = :pVariacaoImposto ",
              VarArrayOf({codigoEmpresa, codigoFuncContr, Variant::FromDate(mesAnterior), imp, var}));
        else if (tipo == 3)
          ExecutarSQLDireto(
              " update CREDITOINDEVFEDERAL set CHAVEDEBITOFED = null where CODIGOTERC = :pCodigoTerc"
              " and DATALCTOCTR = :pDataLctoCtr and CODIGOIMPOSTO = :pCodigoImposto"
              " and VARIACAOIMPOSTO = :pVariacaoImposto ",
              VarArrayOf({codigoTerc, Variant::FromDate(mesAnterior), imp, var}));
        else
          ExecutarSQLDireto(
              " update CREDITOINDEVFEDERAL set CHAVEDEBITOFED = null where CODIGOEMPRESA = :pCodigoEmpresa"
              " and CODIGOESTAB = :pCodigoEstab and DATALCTOCTR = :pDataLctoCtr"
              " and CODIGOIMPOSTO = :pCodigoImposto and VARIACAOIMPOSTO = :pVariacaoImposto ",
              VarArrayOf({codigoEmpresa, codigoEstab, Variant::FromDate(mesAnterior), imp, var}));
      }
    } else if (tipo == 1 && gps) {
      LimparCompensacaoINSS(*debitos, codigoEmpresa, codigoEstab);
    }

    TFiltroBaixaAutomatica filtro;
    filtro.CodigoEmpresa = codigoEmpresa;
    filtro.CodigoEstab = codigoEstab;
    filtro.CodigoImposto = fImposto->IsNull() ? 0 : fImposto->AsInteger();
    filtro.VariacaoImposto = fVariacao->IsNull() ? 0 : fVariacao->AsInteger();
    filtro.DataVencimento = fVencimento->IsNull() ? 0 : DateOf(fVencimento->AsDateTime());
    filtro.DataInicial = FDataInicial;
    filtro.DataFinal = FDataFinal;
    RegistrarOcorrenciaBaixa(filtro);

    if (tipo == 3)
      excluidos.push_back({chaveDebito});
    else
      excluidos.push_back({Variant(codigoEmpresa), chaveDebito});
    debitos->Delete();
  }

  AtualizarDM("TnMoxDMInformeRendimentoOutRend", "", 0);

  const std::string indev = GetNomeTabelaCreditoIndev();
  if (!indev.empty()) {
    if (tipo == 2)
      ExecutarSQLDireto(" delete from " + indev +
                            " D where D.CODIGOEMPRESA = :pCodigoEmpresa and D.CodigoFuncContr = :pCodigoFuncContr"
                            " and D.DATALCTOCTR between :pDataInicial and :pDataFinal ",
                        VarArrayOf({codigoEmpresa, codigoFuncContr, inicio, fim}));
    else if (tipo == 3)
      ExecutarSQLDireto(" delete from " + indev +
                            " D where D.CODIGOTERC = :pCodigoTerc and D.DATALCTOCTR between :pDataInicial and :pDataFinal ",
                        VarArrayOf({codigoTerc, inicio, fim}));
    else
      ExecutarSQLDireto(" delete from " + indev +
                            " D where D.CODIGOEMPRESA = :pCodigoEmpresa and D.CODIGOESTAB = :pCodigoEstab"
                            " and D.DATALCTOCTR between :pDataInicial and :pDataFinal ",
                        VarArrayOf({codigoEmpresa, codigoEstab, inicio, fim}));
  }
  if (fgts)
    ExecutarSQLDireto(
        "delete from DEBITOFGTSFUNC where CODIGOEMPRESA = :pCodigoEmpresa and DATALCTOCTR between :pDataLctoCtr"
        " and :pDataFinal and CHAVEDEBITOFGTS is null ",
        VarArrayOf({codigoEmpresa, inicio, fim}));

  RecalcularCompensacoesINSS(codigoEmpresa, codigoEstab);
  CancelarProtocolos();
  if (tabelaU == "DEBITOSINDICAL") SetarParaNullChaveDebitoGRCS(FDataInicial, FDataFinal, codigoEmpresa);

  AplicarExclusoes(excluidos, tipo != 3);
  return static_cast<int>(excluidos.size());
}

void TnMoxDPLimparDebitoBase::AplicarExclusoes(const std::vector<std::vector<Variant>>& chaves, bool comEmpresa) {
  if (chaves.empty()) return;
  const std::string tabela = GetNomeTabelaDebito();
  const std::string chave = GetCampoChaveDebito();
  const std::string sql = "delete from " + tabela + " where " + chave + " = :pChave" +
                          (comEmpresa ? " and CODIGOEMPRESA = :pCodigoEmpresa" : "");
  for (const auto& c : chaves) {
    const Variant& k = comEmpresa ? c[1] : c[0];
    std::int64_t n = 0;
    try {
      n = comEmpresa ? ExecutarSQLDireto(sql, VarArrayOf({k, c[0]})) : ExecutarSQLDireto(sql, k);
    } catch (const std::exception& e) {
      throw Exception("Não foi possível excluir o débito " + k.AsString() + " de " + tabela + ": " + e.what());
    }
    if (n != 1)
      throw Exception("Não foi possível excluir o débito " + k.AsString() + " de " + tabela +
                      ": o registro foi alterado ou excluído por outro usuário.");
  }
}

void TnMoxDPLimparDebitoBase::LimparChaveInformeRendimento(int codigoEmpresa, const Variant& chaveDebito) {
  ExecutarSQLDireto(
      "UPDATE INFORMERENDIMENTOOUTREND SET  CHAVEDEBITOFED = NULL  WHERE CHAVEDEBITOFED = :CHAVEDEBITOFED "
      " AND CODIGOEMPRESA = :CODIGOEMPRESA ",
      VarArrayOf({chaveDebito, codigoEmpresa}));
}

std::string TnMoxDPLimparDebitoBase::PegarFiltroTipoGPSProcesso(int codigoEmpresa) {
  return "AND (D.TIPOGPS NOT IN(9, 10) OR (D.TIPOGPS IN(9, 10) " + PegarFiltroChaveDebitoGPSProcesso(codigoEmpresa) +
         "))";
}

std::string TnMoxDPLimparDebitoBase::PegarFiltroChaveDebitoGPSProcesso(int codigoEmpresa) {
  const int periodo = TemParam("pCodigoPerCalculo") ? StrToIntDef(ParamOpcional("pCodigoPerCalculo"), 0) : 0;
  auto ds = ExecutarSQL(
      "SELECT I.CHAVEDEBITOGPS FROM IMPOSTOCALCULO I WHERE I.CHAVEDEBITOGPS IS NOT NULL and I.COMPROCESSO = '1'"
      " AND (I.CODIGOEMPRESA = :pCodigoEmpresa AND I.CODIGOPERCALCULO = :pCodigoPerCalculo)"
      " union SELECT I.CHAVEDEBITOGPS FROM PERIODOCALCULO X join IMPOSTOCALCULO I"
      " on X.CODIGOEMPRESA = I.CODIGOEMPRESA and X.CODIGOPERCALCULO = I.CODIGOPERCALCULO"
      " where X.CODIGOEMPRESA = :pCodigoEmpresa AND X.CODIGOPERCALCULOAGRUPADOR = :pCodigoPerCalculo"
      " and I.COMPROCESSO = '1' GROUP BY I.CHAVEDEBITOGPS",
      VarArrayOf({codigoEmpresa, periodo}));
  if (ds->IsEmpty()) return {};
  std::string chaves;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    if (ds->Fields(0)->IsNull()) continue;
    // The tax rows keep the key as text: only numbers reach the statement.
    const std::string k = Trim(ds->Fields(0)->AsString());
    if (k.empty() || k.find_first_not_of("0123456789") != std::string::npos) continue;
    chaves += (chaves.empty() ? "" : ",") + k;
  }
  return "AND D.CHAVEDEBITOGPS in(" + (chaves.empty() ? std::string("0") : chaves) + ")";
}

void TnMoxDPLimparDebitoBase::CancelarProtocolos() {
  const int usuario = nDMConexao()->CodigoUsuario();
  for (const auto& [k, r] : FListaProtocolo) {
    ExecutarSQLDireto(
        "Update PROTOCOLOITEM Set  CANCELADO = '1' ,CODIGOUSUARIO = :pCodigoUsuario"
        "  where PROTOCOLOITEM.CODIGOPROTOCOLO = :pCodigoProtocolo and PROTOCOLOITEM.SEQITEMPRO = :pSeqItemPro"
        " and PROTOCOLOITEM.CODIGOIMPOSTO = :pCodigoImposto and PROTOCOLOITEM.VARIACAOIMPOSTO = :pVariacaoImposto ",
        VarArrayOf({usuario, r.CodigoProtocolo, r.SeqItemPro, r.CodigoImposto, r.VariacaoImposto}));
    ExecutarSQLDireto(
        "update PROTOCOLO Set  CANCELADO = '1' ,CODIGOUSUARIO = :pCodigoUsuario"
        "  where PROTOCOLO.CODIGOPROTOCOLO = :pCodigoProtocolo and PROTOCOLO.CODIGOEMPRESA = :pCodigoEmpresa"
        " and PROTOCOLO.CODIGOESTAB = :pCodigoEstab and not exists(Select 1 from PROTOCOLOITEM PI"
        " where PI.CODIGOPROTOCOLO = PROTOCOLO.CODIGOPROTOCOLO and PI.CANCELADO = '0')",
        VarArrayOf({usuario, r.CodigoProtocolo, r.CodigoEmpresa, r.CodigoEstab}));
  }
}
