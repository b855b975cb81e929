/*
 * Answers the import's repeated lookups of establishments and contracts from memory instead of one
 * query per event. Establishments are read whole on first use, contracts per company, and both are
 * dropped when the connection or its database changes. Lookup keys have to be normalised the way
 * the stored ones were, or they miss. Values too long for the queries' columns or casts bypass the
 * memory and go to the original query functions.
 */
#include "staffdesk/esocialimport/engine/nMoxCacheLeituraImportacao.h"

#include <cmath>
#include <exception>

#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialUtil.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialAdmissao.h"
#include "staffdesk/esocialimport/engine/nMoxNaoPeriodicosUtil.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonListaImportacao.h"

namespace staffdesk {

namespace {

std::string Digitos(std::string_view s) {
  std::string r;
  for (char c : s)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

// As REPLACE of '.', '/' and '-' over COALESCE(coluna, '').
std::string SemPontuacao(std::string_view s) {
  std::string r;
  for (char c : s)
    if (c != '.' && c != '/' && c != '-') r += c;
  return r;
}

// 0 when the external variable holds no number.
int EmpresaAtiva() {
  int e = 0;
  return pl::TryStrToInt(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresaAtiva")), e) ? e : 0;
}

// Longer parameters than the queries' casts or columns take are left to the
// queries (and their errors).
constexpr std::size_t kTamanhoInscricao = 60;

}  // namespace

// On Firebird trailing blanks do not count in a comparison, so "AB " and "AB" must become one key;
// elsewhere the text stays as it is.
std::string TnMoxCacheLeituraImportacao::Comparavel(std::string s) const {
  if (FFirebird)
    while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Has to run before keys are built, since it sets FFirebird, which Comparavel reads. The database
// name is compared too, because the same connection object may have been pointed at another one.
void TnMoxCacheLeituraImportacao::ConferirConexao() {
  const pl::TnDMConexao* c = pl::nDMConexao();
  const std::string banco = c ? c->Config().Banco : std::string();
  if (c == FConexao && banco == FBanco) return;
  FConexao = c;
  FBanco = banco;
  FFirebird = !c || c->PegarTipoCon() != pl::TTipoCon::PostgreSQL;
  FEstabelecimentos.reset();
  FContratos.clear();
}

const TnMoxCacheLeituraImportacao::TEstabelecimentos& TnMoxCacheLeituraImportacao::Estabelecimentos() {
  ConferirConexao();
  if (FEstabelecimentos) return *FEstabelecimentos;
  // Filled apart and stored only at the end, so a query that fails leaves no half-read cache and
  // the next call reads again.
  auto e = std::make_unique<TEstabelecimentos>();
  auto ds = pl::ExecutarSQL(
      "SELECT CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL, CPFRESPCNO FROM ESTAB ORDER BY CODIGOEMPRESA, CODIGOESTAB");
  std::size_t pos = 0;
  for (; !ds->Eof(); ds->Next(), ++pos) {
    const int empresa = ds->FieldByName("CODIGOEMPRESA")->AsInteger();
    const int estab = ds->FieldByName("CODIGOESTAB")->AsInteger();
    const std::string inscricao = SemPontuacao(ds->FieldByName("INSCRFEDERAL")->AsString());
    const std::string cpfCno = SemPontuacao(ds->FieldByName("CPFRESPCNO")->AsString());
    // try_emplace keeps the first row of a repeated inscription, which under the query's order is
    // the lowest company and establishment. pos keeps that order for GetCodigoEstabelecimento.
    e->porInscricao.try_emplace(Comparavel(inscricao), pos, estab);
    e->porCpfCno.try_emplace(Comparavel(cpfCno), pos, estab);
    e->raizes.emplace(empresa, inscricao.substr(0, 8));
    e->inscricoes.emplace(empresa, Comparavel(inscricao));
    e->inscricoes.emplace(empresa, Comparavel(cpfCno));
  }
  FEstabelecimentos = std::move(e);
  return *FEstabelecimentos;
}

bool TnMoxCacheLeituraImportacao::InscricaoXMLValida(int tipoInscricao, const std::string& inscricao) {
  const std::string d = Digitos(inscricao);
  if (d.size() > kTamanhoInscricao) return TnMoxNaoPeriodicosUtil::InscricaoXMLValida(tipoInscricao, inscricao);
  const TEstabelecimentos& e = Estabelecimentos();
  const int empresa = EmpresaAtiva();
  if (tipoInscricao == 1) {
    // Zeros are added on the right and only the first eight characters count, so "1234" is sought
    // as the root "12340000".
    std::string cnpj = d;
    while (cnpj.size() < 14) cnpj += '0';
    return e.raizes.count({empresa, cnpj.substr(0, 8)}) > 0;
  }
  // Other types must match in full, against either the federal inscription or the CNO holder's CPF
  // of the active company.
  return e.inscricoes.count({empresa, d}) > 0;
}

// A blank inscription gives establishment 1; one that is not found gives 0.
int TnMoxCacheLeituraImportacao::GetCodigoEstabelecimento(const std::string& numeroInscricao, int tipoInscricao) {
  if (pl::Trim(numeroInscricao).empty()) return 1;
  const std::string d = Digitos(numeroInscricao);
  if (d.size() > kTamanhoInscricao)
    return TnMoxNaoPeriodicosUtil::GetCodigoEstabelecimento(numeroInscricao, tipoInscricao);
  const TEstabelecimentos& e = Estabelecimentos();
  const auto i = e.porInscricao.find(d);
  if (tipoInscricao == 1) return i == e.porInscricao.end() ? 0 : i->second.second;
  const auto c = e.porCpfCno.find(d);
  if (i == e.porInscricao.end()) return c == e.porCpfCno.end() ? 0 : c->second.second;
  if (c == e.porCpfCno.end()) return i->second.second;
  // Found in both maps, the earlier row wins: an inscription at position 4 and a CPF at position 2
  // give the establishment of position 2.
  return (i->second.first <= c->second.first ? i : c)->second.second;
}

const TnMoxCacheLeituraImportacao::TContratos& TnMoxCacheLeituraImportacao::Contratos(int empresa) {
  ConferirConexao();
  if (auto it = FContratos.find(empresa); it != FContratos.end()) return it->second;
  TContratos c;
  auto ler = [&](const char* sql, std::set<TChaveContrato>& destino) {
    auto ds = pl::ExecutarSQL(sql, pl::Variant(empresa));
    for (; !ds->Eof(); ds->Next()) {
      const pl::TField* cpf = ds->FieldByName("CPFFUNC");
      const pl::TField* adm = ds->FieldByName("DATAADM");
      const pl::TField* matricula = ds->FieldByName("MATRICULAESOCIAL");
      if (cpf->IsNull() || adm->IsNull() || matricula->IsNull()) continue;  // NULL equals nothing
      // floor drops the time of day, so 45000.75 and 45000 are the same admission date.
      destino.emplace(Comparavel(cpf->AsString()), static_cast<long long>(std::floor(adm->AsDateTime())),
                      Comparavel(matricula->AsString()));
    }
  };
  ler("SELECT FP.CPFFUNC, FC.DATAADM, FC.MATRICULAESOCIAL FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON "
      "FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA WHERE FC.CODIGOEMPRESA = :PEMPRESA",
      c.funcionarios);
  ler("SELECT CP.CPFFUNC, CP.DATAADM, CP.MATRICULAESOCIAL FROM FUNCCONTRATOPRE CP WHERE CP.CODIGOEMPRESA = :PEMPRESA",
      c.preAdmissoes);
  // Stored only after both queries succeed; a company without contracts is kept too, as empty
  // sets.
  return FContratos.emplace(empresa, std::move(c)).first->second;
}

// The CPF is sought in two forms: formatted among the employees, digits only among the
// pre-admissions. Date and matrícula must match as well.
bool TnMoxCacheLeituraImportacao::FuncionarioExiste(const TnMoxImportacaoESocialAdmissao& adm) {
  const std::string digitos = Digitos(adm.CPFFuncionario);
  const std::string formatado = pl::FormatarInscrFederal(0, digitos);
  const double dia = std::floor(adm.DataAdmissao);
  // What the columns cannot hold (or a date that is none) goes to the query.
  if (digitos.size() > 11 || formatado.size() > 14 || adm.MatriculaESocial.size() > 30 || !std::isfinite(dia) ||
      std::fabs(dia) > 1e7)
    return TnMoxSingletonListaImportacao::FuncionarioExiste(adm);
  const TContratos& c = Contratos(adm.CodigoEmpresa);
  const long long d = static_cast<long long>(dia);
  const std::string matricula = Comparavel(adm.MatriculaESocial);
  return c.funcionarios.count({Comparavel(formatado), d, matricula}) > 0 ||
         c.preAdmissoes.count({digitos, d, matricula}) > 0;
}

// Read once and kept. A failure is kept as 0 and not tried again, and ConferirConexao does not
// clear this value.
int TnMoxCacheLeituraImportacao::EscalaImportacao() {
  if (!FEscala) {
    try {
      FEscala = pl::TneSocialUtil::GetEscalaImportacaoeSocial();
    } catch (const std::exception&) {
      FEscala = 0;
    }
  }
  return *FEscala;
}

}  // namespace staffdesk
