#pragma once
// What the salary credit layouts share beyond the record writer: the
// employee key under which an employee's several payment records are merged
// into one credit, the grouping of payees into batches by key, and the time
// written in the file headers.
#include <map>
#include <string_view>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Variant.h"

class TArqSal;
class TRegE;

// The address of the run's establishment, as the batch headers write it.
struct TnEnderecoEstab {
  std::string DescrTipoLograd;
  std::string Endereco;
  std::string Numero;
  std::string Complemento;
  std::string Bairro{};
  std::string Cep{};
  std::string NomeMunic{};
  std::string SiglaEstado{};
};

// Reads the establishment's address; empty when there is no such row. With
// exigeCadastros the municipality and street type must be registered too,
// else the address comes back empty.
TnEnderecoEstab LerEnderecoEstabelecimento(int codigoEmpresa, int codigoEstab, bool exigeCadastros);

// An employee's credit: records with equal fields are paid as one.
struct TRecordFuncs {
  int CodigoEmpresa = 0;
  int CodigoFuncContr = 0;
  std::string TipoGeracao;
  std::string NumeroConta;  // left empty by the layouts that do not key on it
  pl::TDateTime DataCredito = 0;

  bool operator<(const TRecordFuncs& o) const {
    return std::tie(CodigoEmpresa, CodigoFuncContr, TipoGeracao, NumeroConta, DataCredito) <
           std::tie(o.CodigoEmpresa, o.CodigoFuncContr, o.TipoGeracao, o.NumeroConta, o.DataCredito);
  }
};

// Merging of an employee's records (kind "F") into one credit of their sum.
// The totals are taken when the object is built, over every record of the
// payment data; records of other kinds are never merged.
class TnMesclagemCreditos {
 public:
  enum class TnMomento {
    NaPrimeira,  // the credit goes out at the key's first record
    NaUltima     // at the record that completes the key's total
  };
  TnMesclagemCreditos(const TArqSal& dados, bool chaveComConta, TnMomento momento);

  // Whether the record writes a credit and, if so, its value. Called once
  // per record, in the order the records are written.
  bool Credito(const TRegE& r, double& valor);

 private:
  struct Total {
    double Valor = 0;
    int Registros = 0;
    int Vistos = 0;
  };
  TRecordFuncs Chave(const TRegE& r) const;

  bool comConta_;
  TnMomento momento_;
  std::map<TRecordFuncs, Total> totais_;
};

// A batch of a file whose payees are grouped by a key: the key and the
// 0-based indexes of its payees in the generator's order.
struct TnLoteCredito {
  std::string Chave;
  std::vector<int> Indices;
};
// The batches of `chaves` (one key per payee), in the order their keys first
// appear: every payee goes into the batch of its own key.
std::vector<TnLoteCredito> AgruparLotes(const std::vector<std::string>& chaves);

// The generation time of a header: 01:01:01 in test mode, else the clock.
pl::TDateTime HoraGeracaoArquivo();

// PIX initiation form (segment B 15-17 of the PIX layouts) of a stored key
// type: "01" phone, "02" e-mail, "03" CPF/CNPJ, "04" random key, for stored
// 1, 2, 3 and 5 ("3" and "03" alike); "05" account data for stored 4; ""
// for anything else.
std::string FormaIniciacaoPix(std::string_view tipoChaveArmazenado);
// The form by which a payee is paid: the key's form when the payee has a PIX
// registration (kind 1 key, 2 QR code) with a key (or QR code) of a known
// type other than account data, else "05" (account data: agency and
// account of segment A, the bank by its ISPB).
std::string FormaIniciacaoPix(const TRegE& r);
// Whether that form carries a key (01-04).
inline bool FormaComChavePix(std::string_view forma) { return !forma.empty() && forma != "05"; }
