/*
 * Matches an eSocial event file to the row the payroll database already holds and records it as a
 * processed transaction. EventoEnviadoImportacao finds the event by its root element,
 * ReconhecerEnviadoImportacao reads the XML and looks the row up, and GravarEnviadoImportacao
 * writes what that returned, so the three run in that order. Versao and NomeArquivo are not filled
 * by the recognition; the caller sets them before recording. Recognition only reads, giving a
 * reason when it refuses, while recording writes two rows that belong together and leaves the
 * commit to the caller.
 */
#include "staffdesk/esocialimport/periodic/nMoxEnviadosImportacao.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/ledger/eSocialGravacao.h"
#include "platform/ledger/eSocialUtil.h"
#include "staffdesk/esocialimport/engine/nMoxNaoPeriodicosUtil.h"
#include "staffdesk/esocialimport/periodic/nMoxReadXmlTag.h"
#include "staffdesk/esocialimport/workspace/nMoxDatasetESocialTransacao.h"

namespace staffdesk {

namespace {

struct TEvento {
  const char* Raiz;
  const char* Codigo;
};
// Shared by the search for the root element and the way back from code to root. A new event also
// needs its own branch in ReconhecerEnviadoImportacao and its table in DadosDe, since both handle
// a code they do not name as S-2200.
const TEvento kEventos[] = {{"evtInfoEmpregador", "S-1000"}, {"evtTabEstab", "S-1005"},
                            {"evtTabRubrica", "S-1010"},     {"evtTabLotacao", "S-1020"},
                            {"evtAdmissao", "S-2200"},       {"evtAfastTemp", "S-2230"}};

// Lets inscriptions and CPFs be compared whatever their punctuation: "12.345.678/0001-95" becomes
// "12345678000195".
std::string Digitos(const std::string& t) {
  std::string r;
  for (char c : t)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

const char* RaizDe(const std::string& evento) {
  for (const TEvento& e : kEventos)
    if (evento == e.Codigo) return e.Raiz;
  return "";
}

// "2018-03" (or "2018-03-01") into its first day; 0 when not a month.
pl::TDateTime Mes(const std::string& t) {
  // A full date keeps its day: "2018-03-15" gives 15 March, while "2018-03", or a day outside 1 to
  // 31, gives 1 March.
  if (t.size() < 7 || t[4] != '-') return 0;
  const int ano = pl::StrToIntDef(t.substr(0, 4), 0), mes = pl::StrToIntDef(t.substr(5, 2), 0);
  if (ano < 1900 || mes < 1 || mes > 12) return 0;
  const int dia = t.size() >= 10 ? pl::StrToIntDef(t.substr(8, 2), 1) : 1;
  return pl::EncodeDate(ano, mes, dia < 1 || dia > 31 ? 1 : dia);
}

int Inteiro(const std::string& sql, std::initializer_list<pl::Variant> valores) {
  auto ds = pl::ExecutarSQL(sql, pl::VarArrayOf(valores));
  // No row and a null value both give 0, so a MIN over no rows (one row holding null) reads as
  // "not found" just like an empty result.
  return ds->Eof() || ds->Fields(0)->IsNull() ? 0 : ds->Fields(0)->AsInteger();
}

// The data table of each event, the column naming its row.
struct TDados {
  const char* Tabela;
  const char* Coluna;
};
TDados DadosDe(const std::string& evento) {
  if (evento == "S-1000") return {"ESOCIALDADOSS1000", "CODIGOESTAB"};
  if (evento == "S-1005") return {"ESOCIALDADOSS1005", "CODIGOESTAB"};
  if (evento == "S-1010") return {"ESOCIALDADOSS1010", "CODIGOEVENTO"};
  if (evento == "S-1020") return {"ESOCIALDADOSS1020", "CODIGOLOTACAO"};
  if (evento == "S-2230") return {"ESOCIALDADOSS2230", "CODIGOFUNCCONTR"};
  // Reached by S-2200, and by any code not named above.
  return {"ESOCIALDADOSS2200", "CODIGOFUNCCONTR"};
}

}  // namespace

std::string EventoEnviadoImportacao(const std::string& conteudo) {
  // The ">" is left out of the search so that a root element with attributes matches too. The
  // first entry of kEventos that is found wins.
  for (const TEvento& e : kEventos)
    if (conteudo.find(std::string("<") + e.Raiz) != std::string::npos) return e.Codigo;
  return {};
}

std::optional<TnEnviadoImportacao> ReconhecerEnviadoImportacao(const std::string& evento,
                                                               const std::string& conteudo,
                                                               std::string* motivo) {
  // Each refusal leaves through here, so the reason and the empty result go together; a caller
  // that passes no `motivo` just gets the empty result.
  auto recusar = [&](const std::string& m) -> std::optional<TnEnviadoImportacao> {
    if (motivo) *motivo = m;
    return std::nullopt;
  };
  const auto xml = TReadXmlTag::Read(conteudo);
  const std::string raiz = RaizDe(evento);
  if (raiz.empty()) return recusar("o evento " + evento + " não é registrado pela importação.");
  const std::string tpInsc = pl::Trim(xml->Get({raiz, "ideEmpregador", "tpInsc"}));
  const std::string nrInsc = Digitos(xml->Get({raiz, "ideEmpregador", "nrInsc"}));
  if (nrInsc.empty() || !TnMoxNaoPeriodicosUtil::InscricaoXMLValida(pl::StrToIntDef(tpInsc, 0), nrInsc))
    return recusar("o empregador do arquivo (inscrição " + nrInsc + ") não é o da empresa selecionada.");
  // Chave starts at 0, which means "row not found" in each branch below.
  TnEnviadoImportacao e;
  e.Evento = evento;
  // The company the import runs for, whose inscription the file's is.
  e.Empresa = pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresaAtiva")), 0);
  if (e.Empresa == 0) return recusar("nenhuma empresa selecionada para a importação.");
  e.Recibo = pl::Trim(xml->Get({"retornoEvento", "recibo", "nrRecibo"}));
  const std::string empresa = std::to_string(e.Empresa);
  // The company's first establishment whose inscription (digits) passes.
  auto Estab = [&](const auto& passa) {
    // Ordered by establishment code, so the lowest code wins when several inscriptions pass.
    // Establishments without an inscription are skipped.
    auto ds =
        pl::ExecutarSQL("SELECT CODIGOESTAB, INSCRFEDERAL FROM ESTAB WHERE CODIGOEMPRESA = :E ORDER BY 1",
                        pl::Variant(e.Empresa));
    for (; !ds->Eof(); ds->Next())
      if (!ds->Fields(1)->IsNull() && passa(Digitos(ds->Fields(1)->AsString())))
        return ds->Fields(0)->AsInteger();
    return 0;
  };
  if (evento == "S-1000") {
    // The validity period of S-1000 stands in idePeriodo; the other tables carry it inside their
    // own identification element.
    e.Data = Mes(pl::Trim(xml->Get({raiz, "idePeriodo", "iniValid"})));
    // The head office: the first establishment of the company's root.
    e.Chave = Estab([&](const std::string& i) { return i.substr(0, 8) == nrInsc.substr(0, 8); });
    // The employer is already confirmed by its inscription, so the lack of a matching
    // establishment does not refuse the file: establishment 1 is used.
    if (e.Chave == 0) e.Chave = 1;
    return e;
  }
  if (evento == "S-1005") {
    const std::string estab = Digitos(xml->Get({raiz, "ideEstab", "nrInsc"}));
    e.Data = Mes(pl::Trim(xml->Get({raiz, "ideEstab", "iniValid"})));
    e.Chave = Estab([&](const std::string& i) { return i == estab; });
    if (e.Chave == 0)
      return recusar("a empresa " + empresa + " não tem estabelecimento de inscrição " + estab + ".");
    return e;
  }
  if (evento == "S-1010") {
    const std::string codigo = pl::Trim(xml->Get({raiz, "ideRubrica", "codRubr"}));
    e.Data = Mes(pl::Trim(xml->Get({raiz, "ideRubrica", "iniValid"})));
    const int evento1010 = pl::StrToIntDef(codigo, 0);
    // A code that is not a positive number skips the query and is refused below. For a code the
    // company has, MIN gives that same code back; for one it lacks, null, which Inteiro turns into
    // 0.
    e.Chave = evento1010 > 0 ? Inteiro(
                                   "SELECT MIN(CODIGOEVENTO) FROM EVENTOEMP WHERE CODIGOEMPRESA = :E AND "
                                   "CODIGOEVENTO = :C",
                                   {e.Empresa, evento1010})
                             : 0;
    if (e.Chave == 0)
      return recusar("a empresa " + empresa + " não tem o evento " + codigo + " (rubrica " + codigo + ").");
    return e;
  }
  if (evento == "S-1020") {
    const std::string codigo = pl::Trim(xml->Get({raiz, "ideLotacao", "codLotacao"}));
    e.Data = Mes(pl::Trim(xml->Get({raiz, "ideLotacao", "iniValid"})));
    const int lotacao = pl::StrToIntDef(codigo, 0);
    // Chave and Origem are set together and only from a row found. When the same code exists under
    // several origins, the lowest ORIGEMLOTACAO is taken.
    if (lotacao > 0) {
      auto ds = pl::ExecutarSQL(
          "SELECT ORIGEMLOTACAO FROM LOTACAOTRIBUTARIA WHERE CODIGOEMPRESA = :E AND "
          "CODIGOLOTACAO = :C ORDER BY ORIGEMLOTACAO",
          pl::VarArrayOf({e.Empresa, lotacao}));
      if (!ds->Eof()) {
        e.Chave = lotacao;
        e.Origem = ds->Fields(0)->AsInteger();
      }
    }
    if (e.Chave == 0)
      return recusar("a empresa " + empresa + " não tem a lotação tributária " + codigo + ".");
    return e;
  }
  // S-2200: the bond of the worker's CPF and registration number; S-2230
  // (the leave's start) the same from ideVinculo.
  const bool afastamento = evento == "S-2230";
  const std::string cpf = Digitos(xml->Get({raiz, afastamento ? "ideVinculo" : "trabalhador", "cpfTrab"}));
  const std::string matricula =
      pl::Trim(xml->Get({raiz, afastamento ? "ideVinculo" : "vinculo", "matricula"}));
  const std::string inicio = pl::Trim(xml->Get({raiz, "infoAfastamento", "iniAfastamento", "dtIniAfast"}));
  e.Data = afastamento ? Mes(inicio) : Mes(pl::Trim(xml->Get({raiz, "vinculo", "dtAdm"})));
  // The text must hold a whole date, because Mes would turn "2018-03" into 1 March and the leave
  // would then be looked up on a day the file never gave.
  if (afastamento && (inicio.size() < 10 || e.Data == 0))
    return recusar("o arquivo não traz o início do afastamento (só o seu término).");
  // The registration number selects the candidates and the CPF decides among them. The CPF is
  // compared here rather than in the SQL because the stored one may have punctuation; with several
  // matches the lowest contract code is kept.
  auto ds = pl::ExecutarSQL(
      "SELECT FC.CODIGOFUNCCONTR, FP.CPFFUNC FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON "
      "FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA WHERE FC.CODIGOEMPRESA = :E AND "
      "FC.MATRICULAESOCIAL = :M ORDER BY FC.CODIGOFUNCCONTR",
      pl::VarArrayOf({e.Empresa, matricula}));
  for (; !ds->Eof(); ds->Next())
    if (Digitos(ds->Fields(1)->AsString()) == cpf) {
      e.Chave = ds->Fields(0)->AsInteger();
      break;
    }
  if (e.Chave == 0)
    return recusar("a empresa " + empresa + " não tem o vínculo de matrícula " + matricula + " do CPF " +
                   cpf + ".");
  // The leave of the contract that starts on the same day.
  if (afastamento &&
      Inteiro("SELECT COUNT(*) FROM AFASTAMENTO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND "
              "DATAAFAST = :D",
              {e.Empresa, e.Chave, pl::Variant::FromDate(e.Data)}) == 0)
    return recusar("o contrato " + std::to_string(e.Chave) + " da empresa " + empresa +
                   " não tem afastamento que começa em " + pl::FormatDateTime("dd/mm/yyyy", e.Data) + ".");
  return e;
}

bool GravarEnviadoImportacao(const TnEnviadoImportacao& e) {
  const TDados d = DadosDe(e.Evento);
  // Despite its name, this is the list of discarded statuses. It is used with NOT IN, so a row
  // whose transactions were all discarded can be recorded again.
  const std::string contados = pl::TneSocialStatusTransacaoEnum::ValorParaSQL(pl::StatusDescartados());
  // A leave is told by its contract and start.
  const bool afastamento = e.Evento == "S-2230";
  // The time of day is cut off so that the same value serves both the comparison by day and the
  // DATAAFAST column written below.
  const pl::Variant inicio = pl::Variant::FromDate(pl::DateOf(e.Data));
  // For a leave the contract alone is not enough: with leaves starting on 5 March and 10
  // September, the second would be taken as recorded because of the first. Data rows without
  // DATAAFAST are compared by the date of their transaction, and transactions of OPERACAO 4 do not
  // count for a leave.
  if (Inteiro(std::string("SELECT COUNT(*) FROM ESOCIALTRANSACAO T JOIN ") + d.Tabela +
                  " D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = "
                  "T.CODIGOESOCIALTRANSACAO "
                  "WHERE T.CODIGOEMPRESA = :E AND T.EVENTO = :V AND D." +
                  d.Coluna + " = :C AND T.STATUS NOT IN " + contados +
                  (afastamento ? " AND T.OPERACAO <> 4 AND COALESCE(D.DATAAFAST, CAST(T.DATA AS DATE)) = :D"
                               : ""),
              afastamento ? std::initializer_list<pl::Variant>{e.Empresa, e.Evento, e.Chave, inicio}
                          : std::initializer_list<pl::Variant>{e.Empresa, e.Evento, e.Chave}) > 0)
    return false;
  // Taken only once the duplicate check has passed. The same number keys the transaction and its
  // data row, which is how the join above finds them again.
  const std::int64_t codigo = pl::PegarProximaSequence("GEN_CODIGOESOCIALTRANSACAO");
  const pl::TDateTime agora = pl::Now();
  TnAmbientesPorEmpresa ambientes;
  TnMoxSqleSocialTransacao transacao;
  // The transaction goes in before its data row, and any result other than 1 raises, so no data
  // row is written for a transaction that was not. A receipt of "0" is stored as empty.
  if (transacao.Salvar(
          e.Empresa, codigo, e.Evento, "Importação XML: " + e.NomeArquivo, pl::nDMConexao()->CodigoUsuario(),
          static_cast<pl::TneSocialTipoAmbiente>(ambientes.Ambiente(e.Empresa, false)), agora, agora, agora,
          pl::TneSocialUtil::PegarProximaDataInicialEnvio(e.Empresa, agora, e.Evento), e.Versao,
          e.Recibo == "0" ? "" : e.Recibo, e.Data) != 1)
    throw pl::Exception("A transação do eSocial não foi gravada.");
  // Three shapes of data row: an allocation needs its origin besides its code, a leave needs the
  // start date that the duplicate check reads back on the next import, and the others are named by
  // one column alone.
  if (e.Evento == "S-1020")
    pl::ExecutarSQLDireto(
        "INSERT INTO ESOCIALDADOSS1020 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOLOTACAO, "
        "ORIGEMLOTACAO) VALUES (:E, :T, :C, :O)",
        pl::VarArrayOf({e.Empresa, static_cast<long long>(codigo), e.Chave, e.Origem}));
  else if (afastamento)
    pl::ExecutarSQLDireto(
        "INSERT INTO ESOCIALDADOSS2230 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, DATAAFAST) "
        "VALUES "
        "(:E, :T, :C, :D)",
        pl::VarArrayOf({e.Empresa, static_cast<long long>(codigo), e.Chave, inicio}));
  else
    pl::ExecutarSQLDireto(std::string("INSERT INTO ") + d.Tabela +
                              " (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, " + d.Coluna +
                              ") VALUES (:E, :T, :C)",
                          pl::VarArrayOf({e.Empresa, static_cast<long long>(codigo), e.Chave}));
  return true;
}

std::string TextoContagemEnviados(const std::map<std::string, int>& porEvento) {
  std::string r;
  // The map is ordered by event code, so the text has a stable order; an empty map gives an empty
  // text.
  for (const auto& [evento, n] : porEvento) r += (r.empty() ? "" : ", ") + evento + " " + std::to_string(n);
  return r;
}

}  // namespace staffdesk
