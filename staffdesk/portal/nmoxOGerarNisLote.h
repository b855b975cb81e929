#pragma once
// The NIS batch registration file: the entries of its records (one per data
// item, in file order: responsible party, establishments with their workers
// and totals, file totals), the writer that reads the selected contracts,
// cleans and checks their data and builds the entries, and the layout of
// its 280-character record.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"

namespace pl {
class TnAviso;
class TnFraProgresso;
class TRecord;
}  // namespace pl

namespace staffdesk {

// The text an empty address complement carries until it is written as 15 blanks.
inline const std::string kComplementoVazioNis(15, '*');

// One data item of the file.
struct TRegistroNis {
  int CodigoOrigem = 1;
  std::string NIS;           // 11 digits; 11 "0" (responsible, establishment) or 11 "9" (totals)
  int TipoRegLog = 0;        // 0 responsible (or establishment of a partial file), 1 establishment, 2 worker, 98, 99
  int SeqReqLog = 0;         // item number inside its block, from 0
  std::string CodigoCampo;   // 4 digits
  int SeqCampo = 0;
  std::string ConteudoCampo;  // accents removed; empty: no record
  std::string Filler = "00";  // "" for totals
  std::string NisAtivo = std::string(11, '0');
  int Retorno = 0;
};

// Field code and sub-sequence of a column alias "C0372_03": ("0372", 3).
std::pair<std::string, int> CodigoCampoNis(const std::string& coluna);

// Creates the fields of the 280-character record in the record.
void CriarEstruturaNis(pl::TRecord& registro);
// Fills the record from an entry (order number of the written record).
void PreencherEstruturaNis(pl::TRecord& registro, const TRegistroNis& e, int ordem);

// The file name for a submission date and version ("CADASTRONIS.D250131.S03";
// "CADASTRONIS.D.S" in test mode).
std::string NomeArquivoNis(pl::TDateTime dataRemessa, const std::string& versao);

class TmoxOGerarNisLote {
 public:
  TmoxOGerarNisLote();
  ~TmoxOGerarNisLote();

  std::string CodigoEmpresas, CodigoEstabs, CodigoTipoContrato, CodigoFuncContr;
  pl::TDateTime DataInicial = 0, DataFinal = 0, DataRemessa = 0;
  int CodigoPessoaResp = 0;
  int CodigoPessoaContador = 0;
  int TipoEndereco = 1;
  std::string TipoRemessa = "O";
  std::string Versao = "01";
  // "0" only workers without NIS, "1" only with; anything else both.
  std::string GerarCadastroNis;
  pl::TnAviso* Avisos = nullptr;
  pl::TnFraProgresso* Progresso = nullptr;

  bool GerarArqCompleto() const { return CodigoPessoaResp > 0; }
  bool TeveErro() const { return teveErro_; }
  const std::vector<TRegistroNis>& LstRegistroNis() const { return registros_; }
  const std::string& NomeArquivo() const { return nomeArquivo_; }
  int QtdeEmpresas() const { return qtdeEmpresas_; }

  // Loads, cleans and checks the contracts and builds the entries (also
  // when a check failed: TeveErro tells).
  void Executar();

  // A cursor row: the columns by name, null as nullopt.
  struct TLinha {
    std::vector<std::optional<std::string>> Valores;
  };
  struct TCursor {
    std::vector<std::string> Colunas;
    std::vector<TLinha> Linhas;
    int Indice(const std::string& nome) const;

   private:
    mutable std::map<std::string, int> indices_;  // upper-cased name -> column
  };

 private:
  void CarregarDadosNis();
  void ValidarDadosNis();
  void MontarRegistrosNis();
  void Progredir(const std::string& titulo, const std::string& texto);

  const pl::TDateTime dataEmissaoCert_, dataLivroCert_;
  TCursor contador_, empresas_, contratos_;
  std::vector<bool> certConsistente_;  // per contract row: the stored certificate is whole or empty
  std::vector<TRegistroNis> registros_;
  std::string nomeArquivo_;
  int qtdeEmpresas_ = 0;
  bool teveErro_ = false;
};

}  // namespace staffdesk
