#pragma once
// What an admission read looks up for every file and that does not change
// while the files are read: the establishments (employer check and the
// establishment of the work place), the company's contracts and
// pre-admissions (an admission already in the database) and the import
// schedule. Each is read once, on first use; the admission list owns the
// cache, so a new read (which starts with a new list) reads them again.
// The answers are those of the per-file queries of TnMoxNaoPeriodicosUtil
// and TnMoxSingletonListaImportacao, compared as the database compares.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace pl {
class TnDMConexao;
}

namespace staffdesk {

class TnMoxImportacaoESocialAdmissao;

class TnMoxCacheLeituraImportacao {
 public:
  // TnMoxNaoPeriodicosUtil::InscricaoXMLValida for the active company.
  bool InscricaoXMLValida(int tipoInscricao, const std::string& inscricao);
  // TnMoxNaoPeriodicosUtil::GetCodigoEstabelecimento.
  int GetCodigoEstabelecimento(const std::string& numeroInscricao, int tipoInscricao);
  // TnMoxSingletonListaImportacao::FuncionarioExiste.
  bool FuncionarioExiste(const TnMoxImportacaoESocialAdmissao& adm);
  // pl::TneSocialUtil::GetEscalaImportacaoeSocial, 0 when not configured.
  int EscalaImportacao();

 private:
  struct TEstabelecimentos {
    // First row (in CODIGOEMPRESA, CODIGOESTAB order) by inscription without
    // punctuation: its position and establishment.
    std::unordered_map<std::string, std::pair<std::size_t, int>> porInscricao, porCpfCno;
    std::set<std::pair<int, std::string>> raizes, inscricoes;  // (company, value)
  };
  using TChaveContrato = std::tuple<std::string, long long, std::string>;  // CPF, day, registration
  struct TContratos {
    std::set<TChaveContrato> funcionarios;  // FUNCPESSOA's formatted CPF
    std::set<TChaveContrato> preAdmissoes;  // FUNCCONTRATOPRE's digits
  };
  void ConferirConexao();
  const TEstabelecimentos& Estabelecimentos();
  const TContratos& Contratos(int empresa);
  // A stored text as the database compares it with a parameter: Firebird
  // ignores trailing blanks.
  std::string Comparavel(std::string s) const;

  const pl::TnDMConexao* FConexao = nullptr;
  std::string FBanco;
  bool FFirebird = true;
  std::unique_ptr<TEstabelecimentos> FEstabelecimentos;
  std::map<int, TContratos> FContratos;
  std::optional<int> FEscala;
};

}  // namespace staffdesk
