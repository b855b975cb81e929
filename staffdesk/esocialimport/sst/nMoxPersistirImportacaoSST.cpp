/*
 * Turns an accepted SST event into INSERT statements and writes them as one unit. The caller names
 * the event on the transaction writer, asks EventoSST() for the matching data writer, fills that
 * and the XML writer, then calls PersistirDados(). The toSQL() methods build text and values
 * without running the INSERT; PersistirDados() executes them. The three rows are tied together by
 * the transaction code, which the transaction writer reserves once and the caller copies into the
 * other two writers.
 */
#include "staffdesk/esocialimport/sst/nMoxPersistirImportacaoSST.h"

#include <cmath>
#include <exception>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/files/XmlDocument.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/esocialimport/sst/nMoxImportacaoSSTValidacao.h"

namespace staffdesk {

namespace {

// Drops the time of day: the day number 45000.75 becomes 45000.
pl::Variant Data(pl::TDateTime d) { return pl::Variant::FromDate(std::floor(d)); }

// A date of the XML's text (YYYY-MM-DD); a text that is not one raises.
pl::Variant DataDoTexto(const std::string& texto) {
  // The raise travels through toSQL() to PersistirDados(), so an event with an unreadable date
  // here is not written at all, unlike the dates that go through DataOuZero.
  const pl::Variant v = pl::GetDateFromXML(pl::Variant(texto));
  if (v.IsClear()) throw pl::Exception("Data inválida: " + texto);
  return v;
}

// "YYYY-MM-DD" as a date; 0 for any other text.
pl::TDateTime DataOuZero(const std::string& t) {
  if (t.size() != 10 || t[4] != '-' || t[7] != '-') return 0;
  // std::stoi alone would be too lenient: it stops at the first non-digit, so "2024-01-1a" would
  // pass as 1 January. Positions 4 and 7 are the hyphens checked above.
  for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (t[static_cast<std::size_t>(i)] < '0' || t[static_cast<std::size_t>(i)] > '9') return 0;
  // Catches well-formed digits that EncodeDate refuses by raising. "2024-03-15" goes in as 2024,
  // 3, 15; "2024-3-15" never gets here, having 9 characters.
  try {
    return pl::EncodeDate(std::stoi(t.substr(0, 4)), std::stoi(t.substr(5, 2)), std::stoi(t.substr(8, 2)));
  } catch (const std::exception&) {
    return 0;
  }
}

pl::TDateTime Data1900() { return pl::EncodeDate(1900, 1, 1); }

}  // namespace

std::string TnSQLeSocialS2210::SqlInsertESocialEventoS2210() {
  return "INSERT INTO ESOCIALDADOSS2210 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, SEQ, DATACAT, "
         "NUMEROACIDENTE, TIPOCAT) VALUES (:P1, :P2, :P3, :P4, :P5, :P6, :P7)";
}
std::string TnSQLeSocialS2220::SqlInsertESocialEventoS2220() {
  return "INSERT INTO ESOCIALDADOSS2220 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, CODIGOEXAMEMED, "
         "DATAEXAME) VALUES (:P1, :P2, :P3, :P4, :P5)";
}
std::string TnSQLeSocialS2221::SqlInsertESocialEventoS2221() {
  return "INSERT INTO ESOCIALDADOSS2221 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, CODIGOEXAMEMED, "
         "DATAEXAME) VALUES (:P1, :P2, :P3, :P4, :P5)";
}
std::string TnSQLeSocialS2240::SqlInsertESocialEventoS2240() {
  return "INSERT INTO ESOCIALDADOSS2240 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, SEQ, CODIGOFUNCCONTR, SEQAMBIENTE, "
         "SEQAGENTE, DATAINICIO, DATAFIM, DESCRICAO) VALUES (:P1, :P2, :P3, :P4, :P5, :P6, :P7, :P8, :P9)";
}

// --- transaction -------------------------------------------------------------------------

std::int64_t TnMoxPersistirEsocialTransacaoImportacaoSST::GetCodigoEsocialTransacao() const {
  // 0 means no code has been reserved yet. The field is mutable so that this const getter can keep
  // the number; without that, the event row and its data and XML rows could get different codes.
  // An active import cache hands out the number, otherwise the database sequence does.
  if (FCodigoESocialTransacao == 0) {
    TnMoxCacheImportacaoSST* cache = TnMoxCacheImportacaoSST::Atual();
    FCodigoESocialTransacao =
        cache ? cache->ProximoCodigoTransacao() : pl::PegarProximaSequence("GEN_CODIGOESOCIALTRANSACAO");
  }
  return FCodigoESocialTransacao;
}

TnMoxPersistirEsocialTransacaoImportacaoSST& TnMoxPersistirEsocialTransacaoImportacaoSST::SetVersaoLeiaute(
    pl::TneSocialVersaoLeiaute v) {
  // A layout whose value is not positive is stored as the zero enum, which GetVersaoLeiaute() then
  // reads as 8.
  FVersaoLeiaute = pl::TneSocialVersaoLeiauteEnum::EnumToValue(v) > 0 ? v : pl::TneSocialVersaoLeiaute{};
  return *this;
}

pl::TneSocialVersaoLeiaute TnMoxPersistirEsocialTransacaoImportacaoSST::GetVersaoLeiaute() const {
  return static_cast<int>(FVersaoLeiaute) == 0 ? static_cast<pl::TneSocialVersaoLeiaute>(8) : FVersaoLeiaute;
}

TnComandoSST TnMoxPersistirEsocialTransacaoImportacaoSST::toSQL() const {
  const pl::TDateTime agora = pl::Now();
  // Derived from the same clock reading as agora, so the row's dates cannot disagree when the call
  // runs across midnight.
  const pl::TDateTime hoje = std::floor(agora);
  TnMoxCacheImportacaoSST* cache = TnMoxCacheImportacaoSST::Atual();
  // Without an active cache the company's settings are fetched for this one event.
  const int ambiente =
      cache ? cache->TipoAmbiente(FCodigoEmpresa) : pl::eSocialMox().PegarCFGEmpresa(FCodigoEmpresa, true).TipoAmbiente;
  pl::TnDMConexao* con = pl::nDMConexao();
  // Values are bound by position: moving a column means moving its value too. DATAENVIO gets
  // 1900-01-01, not today, since the row is only waiting to be sent, and IMPORTACAOSST gets 1.
  // CODIGOUSUARIO is 0 when there is no connection object.
  return {"INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, DATA, OPERACAO, EVENTO, "
          "IDEVENTO, STATUS, TIPOENVIO, ORIGEMTRANSACAO, CODIGOUSUARIO, DATAHORALCTO, DATAENVIO, TIPOAMBIENTE, "
          "DATAINICIALENVIO, DATAINICIOVALIDADE, ORIGEMDADO, VERSAOLEIAUTEESOCIAL, IMPORTACAOSST, NOMEARQIMPORTACAO) "
          "VALUES (:P1, :P2, :P3, :P4, :P5, :P6, :P7, :P8, :P9, :P10, :P11, :P12, :P13, :P14, :P15, :P16, :P17, :P18, "
          ":P19, :P20)",
          {FCodigoEmpresa, static_cast<long long>(GetCodigoEsocialTransacao()), 1, Data(hoje), 1, FEvento, FIDXML,
           static_cast<int>(pl::TneSocialStatusTransacao::nstSobDemanda), 2, FOrigemTransacao,
           con ? con->CodigoUsuario() : 0, pl::Variant::FromDate(hoje), pl::Variant::FromDate(Data1900()), ambiente,
           pl::Variant::FromDate(pl::TneSocialUtil::PegarProximaDataInicialEnvio(FCodigoEmpresa, agora, FEvento)),
           Data(hoje), 3, pl::TneSocialVersaoLeiauteEnum::EnumToValue(GetVersaoLeiaute()), 1, FNomeArquivo}};
}

TnComandoSST TnMoxPersistirEsocialXMLImportacaoSST::toSQL() const {
  // The signature has to come out before compression, because its tag can no longer be found in
  // the compressed content.
  return {"INSERT INTO ESOCIALXML (CODIGOEMPRESA,CODIGOESOCIALTRANSACAO,XML)VALUES (:P1, :P2, :P3)",
          {FCodigoEmpresa, static_cast<long long>(FCodigoEsocialTransacao),
           pl::Variant(pl::CompactarXML(pl::TneSocialUtil::GetXMLSemTagAssinatura(FXML)))}};
}

// --- event data --------------------------------------------------------------------------

TnComandoSST TnMoxPersistirEsocialDadosS2210ImportacaoSST::toSQL() const {
  // SEQ is fixed at 0 and NUMEROACIDENTE at 1. The accident date is mandatory: DataDoTexto raises
  // if it cannot be read.
  return {TnSQLeSocialS2210::SqlInsertESocialEventoS2210(),
          {FCodigoEmpresa, static_cast<long long>(FCodigoEsocialTransacao), FCodigoFuncContr, 0, DataDoTexto(FDataCat),
           1, FTipoCat}};
}

pl::TDateTime TnMoxPersistirEsocialDadosS2220ImportacaoSST::GetDataExameMed() const { return DataOuZero(FDataExameMed); }

TnComandoSST TnMoxPersistirEsocialDadosS2220ImportacaoSST::toSQL() const {
  // An exam date that cannot be read does not stop the event; the row is written with day 0.
  return {TnSQLeSocialS2220::SqlInsertESocialEventoS2220(),
          {FCodigoEmpresa, static_cast<long long>(FCodigoEsocialTransacao), FCodigoFuncContr, FCodigoExameMed,
           Data(GetDataExameMed())}};
}

TnComandoSST TnMoxPersistirEsocialDadosS2221ImportacaoSST::toSQL() const {
  // CODIGOEXAMEMED is fixed at 0 here, while S-2220 binds a real code. The date follows the same
  // day 0 rule as S-2220.
  return {TnSQLeSocialS2221::SqlInsertESocialEventoS2221(),
          {FCodigoEmpresa, static_cast<long long>(FCodigoEsocialTransacao), FCodigoFuncContr, 0,
           Data(DataOuZero(FDataExameMed))}};
}

TnComandoSST TnMoxPersistirEsocialDadosS2240ImportacaoSST::toSQL() const {
  // SEQ, SEQAMBIENTE and SEQAGENTE are fixed at 0, DATAFIM at 1900-01-01 and the description at a
  // constant text. Only the start date comes from the XML, and it raises when unreadable.
  return {TnSQLeSocialS2240::SqlInsertESocialEventoS2240(),
          {FCodigoEmpresa, static_cast<long long>(FCodigoEsocialTransacao), 0, FCodigoFuncContr, 0, 0,
           DataDoTexto(FDataInicioCondicao), Data(Data1900()), "Não Informado"}};
}

// --- the whole event ---------------------------------------------------------------------

TnMoxPersistirEsocialTransacaoImportacaoSST& TnMoxPersistirImportacaoSST::EsocialTransacao() {
  if (!FEsocialTransacao) FEsocialTransacao = std::make_unique<TnMoxPersistirEsocialTransacaoImportacaoSST>();
  return *FEsocialTransacao;
}

TnMoxPersistirEsocialXMLImportacaoSST& TnMoxPersistirImportacaoSST::ESocialXML() {
  if (!FEsocialXML) FEsocialXML = std::make_unique<TnMoxPersistirEsocialXMLImportacaoSST>();
  return *FEsocialXML;
}

TnMoxPersistirEventosImportacaoSST* TnMoxPersistirImportacaoSST::EventoSST() {
  // The event name must be set beforehand, as it alone picks the class. The returned pointer is
  // owned by this object, and a later call for a supported event destroys the writer it points to,
  // along with its values.
  pl::TneSocialEvento evento{};
  if (pl::TneSocialEventoEnum::TryNameToEnum(EsocialTransacao().GetEvento(), evento)) {
    switch (evento) {
      case pl::TneSocialEvento::neS2210: FEventoSST = std::make_unique<TnMoxPersistirEsocialDadosS2210ImportacaoSST>(); break;
      case pl::TneSocialEvento::neS2220: FEventoSST = std::make_unique<TnMoxPersistirEsocialDadosS2220ImportacaoSST>(); break;
      case pl::TneSocialEvento::neS2221: FEventoSST = std::make_unique<TnMoxPersistirEsocialDadosS2221ImportacaoSST>(); break;
      case pl::TneSocialEvento::neS2240: FEventoSST = std::make_unique<TnMoxPersistirEsocialDadosS2240ImportacaoSST>(); break;
      default: break;
    }
  }
  return FEventoSST.get();
}

bool TnMoxPersistirImportacaoSST::PersistirDados() {
  // Read outside the try so that the catch below can still name the event.
  const std::string evento = FEsocialTransacao ? FEsocialTransacao->GetEvento() : std::string();
  try {
    auto& t = EsocialTransacao();
    // Tests the field instead of calling EventoSST(), which would replace the filled writer with
    // an empty one.
    if (!FEventoSST) throw pl::Exception("Os dados do evento " + evento + " não foram informados.");
    // The three statements are built before the database transaction opens, so an invalid date
    // raises while nothing has been written.
    const TnComandoSST transacao = t.toSQL();
    const TnComandoSST dados = FEventoSST->toSQL();
    const TnComandoSST xml = ESocialXML().toSQL();
    auto mensagens = TnMoxSetMensagemErroImportacaoSST::New();
    mensagens->SetCodigoEmpresa(t.GetCodigoEmpresa()).SetIDEvento(t.GetIDXML());
    pl::TTransacao tr(pl::nDMConexao(), 1);
    {
      // The event's statements go to the server together (PostgreSQL); a
      // failing one raises at Concluir, before the commit.
      pl::TAdiamentoGravacao adiamento;
      // Matches on the event Id alone. The new row is inserted afterwards and with a status
      // outside this list, so it is not closed by its own import.
      pl::ExecutarSQLLote("UPDATE ESOCIALTRANSACAO SET STATUS = 13 WHERE IDEVENTO = :PID AND STATUS IN (3, 9, 10, 11)",
                          {{pl::Variant(t.GetIDXML())}}, nullptr, true);
      for (const TnComandoSST* c : {&transacao, &dados, &xml}) pl::ExecutarSQLLote(c->SQL, {c->Valores}, nullptr, true);
      mensagens->DeletarMensagens(true);
      adiamento.Concluir();
    }
    // Reached only if Concluir() did not raise. On an exception tr is destroyed without Commit(),
    // so the closed transactions, the new rows and the deleted messages are undone together.
    tr.Commit();
    if (FAvisos) FAvisos->AddConfirmacao("XML " + FNomeArquivo + " Evento: " + evento + " importado com sucesso");
    return true;
  } catch (const std::exception& e) {
    // Notices are optional: with no FAvisos, the return value is the only sign of failure.
    if (FAvisos)
      FAvisos->AddErro("Erro ao persistir os dados do Evento " + evento + " na Importação do SST! \r\n " + e.what());
    return false;
  }
}

}  // namespace staffdesk
