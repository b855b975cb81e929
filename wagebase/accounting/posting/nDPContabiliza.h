#pragma once
// Substituto: the suite accounting module's posting base — it keeps the entries a posting module inserts,
// checks that debits and credits agree, collects the errors under their origin key and writes the entries
// with their management parts into LCTOCTB and LCTOGER; the account and history checks read the chart of
// accounts (PLANOESPEC) and the histories (HISTORICOCTB); transaction numbers come from TRANSACAOCTB.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/screens/DM.h"

class TContabiliza;

// An entry as the accounting module records it.
struct TnRecLctoCtb {
  int CodigoEmpresa = 0;
  std::string ChaveOrigem;
  int Seq = 0;
  int CodigoEstab = 0;
  pl::TDateTime DataLcto = 0;
  std::string CodigoOrigem;
  double ContaDeb = 0;
  double ContaCred = 0;
  int CodigoHist = 0;
  std::string ComplHist;
  double Valor = 0;
  double Transacao = 0;
};

// A management (cost-centre) part of an entry.
struct TnRecLctoGer {
  int CodigoEmpresa = 0;
  std::string ChaveOrigem;
  int Seq = 0;
  double CodigoGerencial = 0;
  int NaturLcto = 1;
  double Valor = 0;
};

// An error of a posting, under the origin key of its entries.
struct TnErroLcto {
  std::string ChaveOrigem;
  std::string Message;
};

// Substituto: the accounting control service — account valid for the company, history code exists, read from
// the chart and the histories.
class ControleContabil {
 public:
  static bool HistoricoExiste(int codigoHist);
  // The account is in the chart of the company (or of its accounting
  // company, CODIGOEMPCTB).
  static bool ContaValida(int codigoEmpresa, std::int64_t conta);
};

// Substituto: the accounting module's transaction numbering — the next number of a company (TRANSACAOCTB),
// drawn inside the caller's transaction.
class TnControleTransacao {
 public:
  void SetCodigoEmpresa(int codigoEmpresa);
  int CodigoEmpresa() const { return empresa_; }
  std::int64_t PegarProximo();
  void ZerarCache() {}

 private:
  int empresa_ = 0;
};
std::int64_t PegarProximaTransacao(int codigoEmpresa, int, int);

class TnDPContabiliza : public pl::TnDMDovodOroza {
 public:
  // The origin values the module gives.
  virtual std::string GetCodigoOrigem() const = 0;
  virtual std::string GetOrigemLctoCtb() const = 0;
  virtual std::string GetChaveOrigem() const = 0;
  virtual std::string GetClassDMCtb() const = 0;
  virtual std::string GetClassDMGer() const = 0;
  virtual std::string GetClassDMErro() const = 0;

  void SetDadosFolha(TContabiliza* dados) { FDadosFolha = dados; }
  TContabiliza* DadosFolha() const { return FDadosFolha; }
  void SetProgresso(pl::TnFraProgresso* progresso) { FProgresso = progresso; }
  pl::TnFraProgresso* GetProgresso() const { return FProgresso; }

  void SetCodigoEmpresa(int codigo) { FCodigoEmpresa = codigo; }
  int GetCodigoEmpresa() const { return FCodigoEmpresa; }
  void SetCodigoEstab(int codigo) { FCodigoEstab = codigo; }
  int GetCodigoEstab() const { return FCodigoEstab; }

  // Results of the last posting.
  int QtdeLctoCtbGerado = 0;
  int QtdeLctoGerGerado = 0;
  bool TemErro = false;
  std::string MensagemErro;
  // Debits minus credits of the entries inserted (2 decimals).
  double Diferenca = 0;
  // The error list of the last posting.
  const std::vector<TnErroLcto>& ListaErros() const { return FErros; }

 protected:
  void Inicializar();
  void LimparLcto();
  void SetGravarLctoCtb(bool v) { FGravarLctoCtb = v; }
  void SetContabilizar(bool v) { FContabilizar = v; }
  // Start of a pass over the entries.
  virtual void GerarLcto() {}
  int GetSeq() { return ++FSeq; }
  void InserirLcto(const TnRecLctoCtb& r, bool = false);
  void InserirLctoGer(const TnRecLctoGer& r);
  const std::vector<TnRecLctoCtb>& LctosInseridos() const { return FLctos; }
  void RegistrarErro(const std::string& chaveOrigem, const std::string& mensagem);
  void LimparErros() { FErros.clear(); }
  // True when debits and credits of the entries inserted agree.
  bool ChecarDiferencaLcto();
  // Writes the entries of the origin key, replacing those the same key
  // left before, inside the caller's transaction.
  void GravarLctoDB();

 private:
  TContabiliza* FDadosFolha = nullptr;
  pl::TnFraProgresso* FProgresso = nullptr;
  int FCodigoEmpresa = 0;
  int FCodigoEstab = 0;
  int FSeq = 0;
  bool FGravarLctoCtb = true;
  bool FContabilizar = true;
  std::vector<TnRecLctoCtb> FLctos;
  std::vector<TnRecLctoGer> FLctosGer;
  std::vector<TnErroLcto> FErros;
};
