/*
 * Resolves the company and contract of an occupational-safety event, checks the event and records
 * its refusal. Validation uses the two codes found by the look-ups, where 0 means not found, so
 * company comes first, then contract, then the checks. While a cache instance is alive, both
 * look-ups read through it and share its results; otherwise they query the database on every call.
 * The refusal text kept by the validator is the kind of message the last class stores, one row per
 * company and event Id.
 */
#include "staffdesk/esocialimport/sst/nMoxImportacaoSSTValidacao.h"

#include <exception>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ledger/eSocialControleXML.h"
#include "platform/ui/Aviso.h"

namespace staffdesk {

namespace {

// Packs several values into one Variant, the form in which the queries here receive more than one
// parameter; the values go in the order in which the parameters appear in the SQL.
pl::Variant Valores(std::vector<pl::Variant> v) { return pl::Variant(std::move(v)); }

std::string Preencher(std::string modelo, const std::string& a, const std::string& b) {
  const auto p1 = modelo.find("%s");
  if (p1 != std::string::npos) modelo.replace(p1, 2, a);
  // The search resumes after the inserted text, so a "%s" inside the file name is left alone: with
  // a = "x%s.xml", the second value still goes to the template's own marker.
  const auto p2 = modelo.find("%s", p1 == std::string::npos ? 0 : p1 + a.size());
  if (p2 != std::string::npos) modelo.replace(p2, 2, b);
  return modelo;
}

}  // namespace

namespace {
// The innermost live cache, null when there is none. It is a plain pointer without a lock, so
// instances and look-ups must stay on one thread.
TnMoxCacheImportacaoSST* gCacheSST = nullptr;
}

// Instances nest: each remembers the one it hides and the destructor puts it back, so they must be
// destroyed in reverse order of creation, as scoped locals are.
TnMoxCacheImportacaoSST::TnMoxCacheImportacaoSST() : FAnterior(gCacheSST) {
  const pl::TnDMConexao* c = pl::nDMConexao();
  // Without a connection the Firebird comparison rule applies.
  FFirebird = !c || c->PegarTipoCon() != pl::TTipoCon::PostgreSQL;
  gCacheSST = this;
}

TnMoxCacheImportacaoSST::~TnMoxCacheImportacaoSST() { gCacheSST = FAnterior; }

TnMoxCacheImportacaoSST* TnMoxCacheImportacaoSST::Atual() { return gCacheSST; }

// Firebird ignores trailing blanks when it compares texts.
std::string TnMoxCacheImportacaoSST::Comparavel(std::string s) const {
  if (FFirebird)
    while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Reads all contracts of the company at the first request and answers later ones from memory. The
// returned reference stays valid while the cache lives, because inserting into a std::map does not
// move its elements.
const std::unordered_map<std::string, std::vector<TnMoxCacheImportacaoSST::TLinha>>& TnMoxCacheImportacaoSST::Contratos(
    int empresa, bool porMatricula) {
  auto it = FContratos.find({empresa, porMatricula});
  if (it != FContratos.end()) return it->second;
  // The rows of every CPF in the per-CPF query's order (key, admission
  // descending) within each CPF.
  std::unordered_map<std::string, std::vector<TLinha>> porCpf;
  // DESC applies to the third column only: CPF and key ascend, and the newest admission comes
  // first within each key. GetCodigoContrato relies on this order when it takes the first row.
  auto ds = pl::ExecutarSQL(std::string("SELECT FP.CPFFUNC, ") + (porMatricula ? "FC.MATRICULAESOCIAL" : "FP.CPFFUNC") +
                                " AS CHAVE, FC.DATAADM, FC.CODIGOFUNCCONTR, TC.VINCULO FROM FUNCPESSOA FP JOIN "
                                "FUNCCONTRATO FC ON FC.CODIGOFUNCPESSOA = FP.CODIGOFUNCPESSOA JOIN TIPOCONTRATO TC ON "
                                "FC.CODIGOTIPOCONTR = TC.CODIGOTIPOCONTR WHERE FC.CODIGOEMPRESA = :PEMPRESA ORDER BY 1, "
                                "2, 3 DESC",
                            pl::Variant(empresa));
  for (; !ds->Eof(); ds->Next()) {
    const pl::TField* cpf = ds->FieldByName("CPFFUNC");
    if (cpf->IsNull()) continue;  // NULL equals no CPF
    porCpf[Comparavel(cpf->AsString())].push_back({ds->FieldByName("CHAVE")->AsString(),
                                                   ds->FieldByName("CODIGOFUNCCONTR")->AsInteger(),
                                                   ds->FieldByName("VINCULO")->AsString()});
  }
  return FContratos.emplace(std::pair{empresa, porMatricula}, std::move(porCpf)).first->second;
}

int TnMoxCacheImportacaoSST::TipoAmbiente(int empresa) {
  auto it = FAmbientes.find(empresa);
  if (it == FAmbientes.end())
    it = FAmbientes.emplace(empresa, pl::eSocialMox().PegarCFGEmpresa(empresa, true).TipoAmbiente).first;
  return it->second;
}

// A result of 0 is cached too, so an unknown inscription is queried once per cache.
TnMoxGetEmpresaImportacaoSST& TnMoxGetEmpresaImportacaoSST::GetCodigoEmpresa(int& codigoEmpresa) {
  TnMoxCacheImportacaoSST* cache = TnMoxCacheImportacaoSST::Atual();
  if (cache) {
    auto it = cache->FEmpresas.find({FTipoInscricao, FNumeroInscricao});
    if (it != cache->FEmpresas.end()) {
      codigoEmpresa = it->second;
      return *this;
    }
  }
  // Only the dots need removing for type 1, since the slash comes after the root:
  // "12.345.678/0001-95" becomes "12345678/0001-95", whose first 8 characters are "12345678".
  const std::string inscricao =
      std::to_string(FTipoInscricao) == "1"
          ? "SUBSTRING(REPLACE(E.INSCRFEDERAL, '.', '') FROM 1 FOR 8)"
          : "SUBSTRING(REPLACE(REPLACE(E.CPFRESPCNO, '.', ''), '-', '') FROM 1 FOR 11)";
  // The value 4 is tested on the row with the latest start date, so an older row with 4 does not
  // count once a newer row says otherwise.
  auto ds = pl::ExecutarSQL(
      "SELECT C.CODIGOEMPRESA FROM CFGPPPSST C JOIN ESTAB E ON E.CODIGOEMPRESA = C.CODIGOEMPRESA AND E.CODIGOESTAB = 1 "
      "WHERE " + inscricao + " = CAST(:PINSCRICAO AS VARCHAR(60)) AND C.UTILIZAPPPSST = 4 AND C.DATAINICIOPPPSST = (SELECT "
      "MAX(C2.DATAINICIOPPPSST) FROM CFGPPPSST C2 WHERE C2.CODIGOEMPRESA = C.CODIGOEMPRESA) ORDER BY C.CODIGOEMPRESA",
      pl::Variant(FNumeroInscricao));
  codigoEmpresa = ds->Eof() ? 0 : ds->FieldByName("CODIGOEMPRESA")->AsInteger();
  if (cache) cache->FEmpresas[{FTipoInscricao, FNumeroInscricao}] = codigoEmpresa;
  return *this;
}

TnMoxGetContratoImportacaoSST& TnMoxGetContratoImportacaoSST::GetCodigoContrato(int& codigoContrato) {
  codigoContrato = 0;
  const std::string cpf = pl::FormatarInscrFederal(0, FCPFTrabalhador);
  const bool porMatricula = FTipoEvento == pl::TneSocialEvento::neS2240;
  // The key is also the first sort column. For S-2240 with rows A/2020, A/2018 and B/2021,
  // registration B gives the 2021 contract, while an unknown C falls back to A/2020, the first
  // row, not the newest admission.
  const std::string chave = porMatricula ? "FC.MATRICULAESOCIAL" : "FP.CPFFUNC";
  const std::string valor = porMatricula ? FMatricula : cpf;
  std::vector<TnMoxCacheImportacaoSST::TLinha> linhas;
  TnMoxCacheImportacaoSST* cache = TnMoxCacheImportacaoSST::Atual();
  if (cache && cpf.size() <= 14) {  // a longer CPF is left to the query (and its error)
    const auto& porCpf = cache->Contratos(FCodigoEmpresa, porMatricula);
    // A CPF absent from the cached map leaves the list empty and gives 0, with no further query.
    if (auto it = porCpf.find(cache->Comparavel(cpf)); it != porCpf.end()) linhas = it->second;
  } else {
    auto ds = pl::ExecutarSQL("SELECT " + chave +
                                  " AS CHAVE, FC.DATAADM, FC.CODIGOFUNCCONTR, TC.VINCULO FROM FUNCPESSOA FP JOIN "
                                  "FUNCCONTRATO FC ON FC.CODIGOFUNCPESSOA = FP.CODIGOFUNCPESSOA JOIN TIPOCONTRATO TC ON "
                                  "FC.CODIGOTIPOCONTR = TC.CODIGOTIPOCONTR WHERE FC.CODIGOEMPRESA = :PEMPRESA AND "
                                  "FP.CPFFUNC = :PCPF ORDER BY 1, 2 DESC",
                              Valores({FCodigoEmpresa, cpf}));
    for (ds->First(); !ds->Eof(); ds->Next())
      linhas.push_back({ds->FieldByName("CHAVE")->AsString(), ds->FieldByName("CODIGOFUNCCONTR")->AsInteger(),
                        ds->FieldByName("VINCULO")->AsString()});
  }
  if (linhas.empty()) return *this;
  const int primeiro = linhas.front().contrato;
  // Only the first row's bond is examined, and "0" there ends the search before registrations are
  // compared.
  if (linhas.front().vinculo == "0") {
    codigoContrato = primeiro;
    return *this;
  }
  for (const auto& l : linhas)
    if (l.chave == valor) {
      codigoContrato = l.contrato;
      return *this;
    }
  codigoContrato = primeiro;
  return *this;
}

// Always returns false, so a check can record its message and leave in a single return. The notice
// list is optional.
bool TnMoxValidarPersistenciaDados::Recusar(const std::string& modelo) {
  FMensagemErro = Preencher(modelo, FNomeArquivo, FEvento);
  if (FAvisos) FAvisos->AddAviso(FMensagemErro);
  return false;
}

bool TnMoxValidarPersistenciaDados::EstruturaValida() const {
  pl::TneSocialVersaoLeiaute leiaute = FVersaoLeiaute;
  // Layout 0 means not informed: the layout is then 9 if that version's name occurs in the XML
  // text, otherwise 8.
  if (static_cast<int>(leiaute) == 0) {
    const auto s11 = static_cast<pl::TneSocialVersaoLeiaute>(9);
    leiaute = FXML.find(pl::TneSocialVersaoLeiauteEnum::GetName(s11, 1)) != std::string::npos
                  ? s11
                  : static_cast<pl::TneSocialVersaoLeiaute>(8);
  }
  try {
    pl::TnControleXMLeSocial controle(leiaute);
    controle.SetXML(FXML);
    return pl::Trim(controle.ValidarEstruturaXML()).empty();
  } catch (const std::exception& e) {
    // An exception counts as valid only if its text holds all three fragments, which together
    // describe a missing XML signature; any other exception makes the structure invalid. The text
    // is uppercased first, so the fragments must stay in capitals.
    const std::string m = pl::UpperCase(e.what());
    return m.find("EXPECTING: {") != std::string::npos &&
           m.find("HTTP://WWW.W3.ORG/2000/09/XMLDSIG#") != std::string::npos &&
           m.find("}SIGNATURE.") != std::string::npos;
  }
}

bool TnMoxValidarPersistenciaDados::Validar() {
  // Transactions in the listed statuses do not block a new import of the same Id, nor does one
  // whose STATUS is NULL, since NOT IN is then not true. This check runs first, even with company
  // 0.
  auto ds = pl::ExecutarSQL(
      "SELECT 1 AS EXISTE FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :PEMPRESA AND EVENTO = :PEVENTO AND IDEVENTO = "
      ":PID AND STATUS NOT IN (2, 3, 9, 10, 11, 13)",
      Valores({FCodigoEmpresa, FEvento, FIDXML}));
  if (!ds->Eof())
    return Recusar(
        "Não foi possível importar o XML: %s Evento: %s pois o IDEvento já existe no base de dados. Se for necessário "
        "reimportar o conteúdo do XML, solicite ao emissor do XML a geração de um novo IDEvento.");
  if (FCodigoEmpresa == 0)
    return Recusar(
        "Não foi possível localizar o número da inscrição da Empresa e/ou a Empresa não possui configuração de "
        "Importação de XML ativada para o período no XML: %s Evento: %s");
  if (FCodigoFuncContr == 0)
    return Recusar("Não foi possível localizar o CPF e/ou Matrícula do eSocial do funcionário no XML: %s Evento: %s");
  if (!EstruturaValida())
    return Recusar(
        "Não foi possível importar o XML: %s Evento: %s pois o arquivo tem problema de estrutura XSD. Solicite ao "
        "emissor do XML a verificação das condições de preenchimento do XML conforme layout.");
  return true;
}

std::string TnMoxSetMensagemErroImportacaoSST::toSQLDeletarMensagem() const {
  return "DELETE  FROM IMPORTACAOSSTMENSAGENS WHERE CODIGOEMPRESA=" + std::to_string(FCodigoEmpresa) +
         "    AND IDEVENTO=" + pl::QuotedStr(FIDEvento);
}

void TnMoxSetMensagemErroImportacaoSST::DeletarMensagens(bool adiavel) const {
  pl::ExecutarSQLLote("DELETE FROM IMPORTACAOSSTMENSAGENS WHERE CODIGOEMPRESA = :E AND IDEVENTO = :I",
                      {{pl::Variant(FCodigoEmpresa), pl::Variant(FIDEvento)}}, nullptr, adiavel);
}

// Delete and insert share one transaction, so a failed insert also brings back the earlier
// refusal.
void TnMoxSetMensagemErroImportacaoSST::GravarDado() {
  pl::TTransacao t(pl::nDMConexao(), 1);
  // Must not be deferred: run after the insert, the delete would match the new row as well, having
  // the same company and Id.
  DeletarMensagens();
  pl::ExecutarSQLDireto(
      "INSERT INTO IMPORTACAOSSTMENSAGENS (SEQ, IDEVENTO, NOMEARQ, DATAHORAIMP, CODIGOEMPRESA, INSCRFEDERAL, "
      "CODIGOFUNCCONTR, MATRICULAESOCIAL, CPFFUNC, EVENTO, MENSAGEM, XML) VALUES (:PSEQ, :PIDEVENTO, :PNOMEARQ, "
      ":PDATAHORAIMP, :PCODIGOEMPRESA, :PINSCRFEDERAL, :PCODIGOFUNCCONTR, :PMATRICULAESOCIAL, :PCPFFUNC, :PEVENTO, "
      ":PMENSAGEM, :PXML)",
      Valores({FSequencia, FIDEvento, FNomeArquivo, pl::Variant::FromDate(pl::Now()), FCodigoEmpresa,
               FInscricaoFederal, FCodigoFuncContr, FMatriculaEsocial, FCPFFuncionario, FEvento, FMensagem, FXML}));
  t.Commit();
}

}  // namespace staffdesk
