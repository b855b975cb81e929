#pragma once
// Occupational-safety events read from XML (S-2210, S-2220, S-2221, S-2240):
// the payroll company and contract they belong to, the checks before they
// become transactions, and the record of a refused event.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/db/BlocoSequencia.h"
#include "platform/ledger/eSocialEnums.h"

namespace pl {
class TnAviso;
}

namespace staffdesk {

// The look-ups of one SST folder run, read once and kept while the instance
// lives: the company of each employer inscription, the contracts and the
// eSocial environment of each company (the import writes none of them), and
// the transaction codes, drawn a block at a time. Without a live instance
// every file queries them.
class TnMoxCacheImportacaoSST {
 public:
  TnMoxCacheImportacaoSST();
  ~TnMoxCacheImportacaoSST();
  TnMoxCacheImportacaoSST(const TnMoxCacheImportacaoSST&) = delete;
  TnMoxCacheImportacaoSST& operator=(const TnMoxCacheImportacaoSST&) = delete;
  static TnMoxCacheImportacaoSST* Atual();

  // A contract row of the contract look-up, in its order.
  struct TLinha {
    std::string chave;
    int contrato = 0;
    std::string vinculo;
  };
  std::map<std::pair<int, std::string>, int> FEmpresas;  // (type, inscription) -> company
  // The company's rows by CPF (as the database compares it), for the
  // registration key (S-2240) or the CPF key.
  const std::unordered_map<std::string, std::vector<TLinha>>& Contratos(int empresa, bool porMatricula);
  std::string Comparavel(std::string s) const;
  // The environment of the company's eSocial configuration in force.
  int TipoAmbiente(int empresa);
  // The next code of GEN_CODIGOESOCIALTRANSACAO.
  std::int64_t ProximoCodigoTransacao() { return FCodigos.Proximo(); }
  // How many codes a draw takes (the files of the run, at most 100).
  void SetArquivos(std::size_t n) { FCodigos.SetBloco(static_cast<int>(n < 100 ? n : 100)); }

 private:
  TnMoxCacheImportacaoSST* FAnterior = nullptr;
  pl::TBlocoSequencia FCodigos{"GEN_CODIGOESOCIALTRANSACAO"};
  std::map<int, int> FAmbientes;
  bool FFirebird = true;
  std::map<std::pair<int, bool>, std::unordered_map<std::string, std::vector<TLinha>>> FContratos;
};

// The company whose head establishment has the employer's inscription (type
// 1: the CNPJ root of 8 digits; otherwise the CPF of the CNO responsible)
// and whose latest CFGPPPSST row imports XML (UTILIZAPPPSST 4); 0 when none.
class TnMoxGetEmpresaImportacaoSST {
 public:
  static std::shared_ptr<TnMoxGetEmpresaImportacaoSST> New() { return std::make_shared<TnMoxGetEmpresaImportacaoSST>(); }
  TnMoxGetEmpresaImportacaoSST& SetTipoIncricao(int tipoInscricao) {
    FTipoInscricao = tipoInscricao;
    return *this;
  }
  TnMoxGetEmpresaImportacaoSST& SetNumeroInscricao(std::string numero) {
    FNumeroInscricao = std::move(numero);
    return *this;
  }
  // The lowest company code when several match.
  TnMoxGetEmpresaImportacaoSST& GetCodigoEmpresa(int& codigoEmpresa);

 private:
  int FTipoInscricao = 0;
  std::string FNumeroInscricao;
};

// The worker's contract in the company: the latest admission of the CPF;
// for S-2240 the latest admission among the contracts with the XML's
// registration number (the first contract when none has it or when that
// contract's type has no employment bond); 0 when the CPF has none.
class TnMoxGetContratoImportacaoSST {
 public:
  static std::shared_ptr<TnMoxGetContratoImportacaoSST> New() { return std::make_shared<TnMoxGetContratoImportacaoSST>(); }
  TnMoxGetContratoImportacaoSST& SetTipoEvento(pl::TneSocialEvento evento) {
    FTipoEvento = evento;
    return *this;
  }
  TnMoxGetContratoImportacaoSST& SetCPFTrabalhador(std::string cpf) {
    FCPFTrabalhador = std::move(cpf);
    return *this;
  }
  TnMoxGetContratoImportacaoSST& SetMatricula(std::string matricula) {
    FMatricula = std::move(matricula);
    return *this;
  }
  TnMoxGetContratoImportacaoSST& SetCodigoEmpresa(int empresa) {
    FCodigoEmpresa = empresa;
    return *this;
  }
  TnMoxGetContratoImportacaoSST& GetCodigoContrato(int& codigoContrato);

 private:
  pl::TneSocialEvento FTipoEvento{};
  std::string FCPFTrabalhador, FMatricula;
  int FCodigoEmpresa = 0;
};

// The four checks of an SST event, the first failure deciding: its Id not
// held by a live transaction, company found, contract found, structure
// valid for its layout (a missing signature accepted).
class TnMoxValidarPersistenciaDados {
 public:
  static std::shared_ptr<TnMoxValidarPersistenciaDados> New() { return std::make_shared<TnMoxValidarPersistenciaDados>(); }
  TnMoxValidarPersistenciaDados& SetCodigoFuncContr(int v) { FCodigoFuncContr = v; return *this; }
  TnMoxValidarPersistenciaDados& SetCodigoEmpresa(int v) { FCodigoEmpresa = v; return *this; }
  TnMoxValidarPersistenciaDados& SetXML(std::string v) { FXML = std::move(v); return *this; }
  TnMoxValidarPersistenciaDados& SetIDXML(std::string v) { FIDXML = std::move(v); return *this; }
  TnMoxValidarPersistenciaDados& SetAvisos(pl::TnAviso* v) { FAvisos = v; return *this; }
  TnMoxValidarPersistenciaDados& SetEvento(std::string v) { FEvento = std::move(v); return *this; }
  TnMoxValidarPersistenciaDados& SetNomeArquivo(std::string v) { FNomeArquivo = std::move(v); return *this; }
  TnMoxValidarPersistenciaDados& SetVersaoLeiaute(pl::TneSocialVersaoLeiaute v) { FVersaoLeiaute = v; return *this; }
  const std::string& GetMensagemErro() const { return FMensagemErro; }
  // False (with a warning notice and GetMensagemErro) when a check fails.
  bool Validar();

 private:
  bool Recusar(const std::string& modelo);
  bool EstruturaValida() const;

  int FCodigoFuncContr = 0, FCodigoEmpresa = 0;
  std::string FXML, FIDXML;
  pl::TnAviso* FAvisos = nullptr;
  std::string FEvento, FNomeArquivo, FMensagemErro;
  pl::TneSocialVersaoLeiaute FVersaoLeiaute{};
};

// The refusal row of an event in IMPORTACAOSSTMENSAGENS; writing it replaces
// every earlier refusal of the same company and Id.
class TnMoxSetMensagemErroImportacaoSST {
 public:
  static std::shared_ptr<TnMoxSetMensagemErroImportacaoSST> New() {
    return std::make_shared<TnMoxSetMensagemErroImportacaoSST>();
  }
  TnMoxSetMensagemErroImportacaoSST& SetSequencia(int v) { FSequencia = v; return *this; }
  TnMoxSetMensagemErroImportacaoSST& SetIDEvento(std::string v) { FIDEvento = std::move(v); return *this; }
  TnMoxSetMensagemErroImportacaoSST& SetNomeArquivo(std::string v) { FNomeArquivo = std::move(v); return *this; }
  TnMoxSetMensagemErroImportacaoSST& SetCodigoEmpresa(int v) { FCodigoEmpresa = v; return *this; }
  TnMoxSetMensagemErroImportacaoSST& SetInscricaoFederal(std::string v) { FInscricaoFederal = std::move(v); return *this; }
  TnMoxSetMensagemErroImportacaoSST& SetCodigoFuncContr(int v) { FCodigoFuncContr = v; return *this; }
  TnMoxSetMensagemErroImportacaoSST& SetMatriculaEsocial(std::string v) { FMatriculaEsocial = std::move(v); return *this; }
  TnMoxSetMensagemErroImportacaoSST& SetCPFFuncionario(std::string v) { FCPFFuncionario = std::move(v); return *this; }
  TnMoxSetMensagemErroImportacaoSST& SetEvento(std::string v) { FEvento = std::move(v); return *this; }
  TnMoxSetMensagemErroImportacaoSST& SetMensagem(std::string v) { FMensagem = std::move(v); return *this; }
  TnMoxSetMensagemErroImportacaoSST& SetXML(std::string v) { FXML = std::move(v); return *this; }
  // The statement that removes the earlier refusals of the company and Id
  // (values written as SQL literals, quotes doubled).
  std::string toSQLDeletarMensagem() const;
  // Removes them (values bound, the statement prepared once); `adiavel`: it
  // may wait inside a TAdiamentoGravacao scope.
  void DeletarMensagens(bool adiavel = false) const;
  // Writes the row in a transaction of its own; a failure is rolled back
  // and raised again.
  void GravarDado();

 private:
  int FSequencia = 0;
  std::string FIDEvento, FNomeArquivo;
  int FCodigoEmpresa = 0;
  std::string FInscricaoFederal;
  int FCodigoFuncContr = 0;
  std::string FMatriculaEsocial, FCPFFuncionario, FEvento, FMensagem, FXML;
};

}  // namespace staffdesk
