#pragma once
// Payment data of a salary payment run: the file header (paying company, its
// bank agreement and counters), one payee record per person or firm to be
// credited and, on request, the payslip events of those payees. The gatherer
// fills it; every bank layout writes its file from it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Variant.h"

// One payee: an employee ("F"), a judicial-pension beneficiary ("P") or a
// third party ("T").
class TRegE {
 public:
  // 1 monthly, 2 vacation (and the employees' intermittent and agreement
  // receipts), 3 termination, 4 third party.
  std::uint8_t TipoExportacao = 0;
  std::string ChaveFavorecido;  // Tipo + Codigo in at least six digits
  std::string Tipo;
  std::int32_t CodigoEmpresa = 0;
  std::int32_t Codigo = 0;  // contract ("F", "P") or third party ("T")
  std::int16_t CodigoBenef = 0;
  std::int32_t NumeroAgencia = 0;
  std::string DigitoAgencia;
  std::int32_t TipoConta = 0;
  std::string NumeroConta;  // "0" when empty
  std::string DigitoConta;
  std::int32_t CodigoBanco = 0;
  std::string CodigoISPB;  // ISPB of the payee's bank (BANCO), as stored
  std::string Nome;
  std::int64_t CpfFunc = 0;
  pl::TDateTime DataPgto = 0;
  double ValorEvento = 0;
  bool VlrEventoEhPensao = false;
  std::int32_t CodigoPerCalculo = 0;
  std::int32_t CodigoTipoCalc = 0;
  pl::TDateTime CompetCalculo = 0;
  pl::TDateTime Compet = 0;
  std::string Origem;            // "C", "F", "R" or "X"
  std::int16_t TipoServico = 0;  // 20 third party, 30 the others
  pl::TDateTime DataAdm = 0;
  pl::TDateTime DataDem = 0;
  pl::TDateTime DataResc = 0;
  std::string PISFunc;
  std::int32_t NumeroCTPS = 0;
  std::string NumeroRG;
  std::string DescrCargo;
  std::string CBO;
  std::string DescrCBO;
  std::int32_t CargaHorSemanal = 0;  // whole hours
  std::int32_t DiasFaltasFerias = 0;
  pl::TDateTime DataInicialPerAquis = 0;
  pl::TDateTime DataFinalPerAquis = 0;
  pl::TDateTime DataInicialFerias = 0;
  pl::TDateTime DataFinalFerias = 0;
  pl::TDateTime DataAbono = 0;
  std::int32_t DiasAbono = 0;
  std::int32_t DiasFerias = 0;
  std::int32_t CodigoEstab = 0;
  std::string ClassifOrgan;
  std::string DescrOrgan;
  std::int32_t CodigoSind = 0;
  std::int32_t CodigoTipoContr = 0;
  std::int32_t TipoContr = 0;
  std::int16_t CategeSocial = 0;
  std::string Logradouro;
  std::string Endereco;
  std::string NumeroEnder;
  std::string ComplEnder;
  std::string Bairro;
  std::string NomeMunic;
  std::string SiglaEstado;
  std::string CEP;  // eight digits
  std::string DDDFone;
  std::string NumeroFone;
  std::int32_t TipoPix = 0;
  std::string TipoChavePix;
  std::string ChavePix;
  std::string ChavePixQRCODE;
  std::string DescrComplementar;
};

// One payslip line of a payee.
class TRegEv {
 public:
  std::uint8_t TipoExportacao = 0;  // 1 monthly, 2 vacation
  std::int32_t CodigoEmpresa = 0;
  std::int32_t CodigoFuncContr = 0;
  std::int32_t CodigoEvento = 0;
  std::string DescrEvento;
  std::string CodigoEstrut;
  std::uint8_t TipoReferEvento = 0;
  std::int32_t TipoEvento = 0;
  double ReferEvento = 0;
  double BaseEvento = 0;
  double ValorEvento = 0;
};

// DOC credits ended on 29/02/2024: true for a payment date from 01/03/2024
// on, and for an unknown one (0).
bool DocEncerrado(pl::TDateTime dataPgto);
// The TED threshold in force on the payment date: `limiarBanco` before
// 01/03/2024, the smallest amount (0,01) from then on.
double LimiarTedNaData(double limiarBanco, pl::TDateTime dataPgto);

// The payment data; owns its payee and event records.
class TArqSal {
 public:
  TArqSal() = default;
  ~TArqSal();
  TArqSal(const TArqSal&) = delete;
  TArqSal& operator=(const TArqSal&) = delete;

  // Appends an empty payee record and returns its 0-based index.
  int AddRegE();
  TRegE& GetRegE(int indice) const;
  int TotalRegE() const noexcept { return static_cast<int>(FRegE.size()); }

  int AddRegEv();
  TRegEv& GetRegEv(int indice) const;
  int TotalRegEv() const noexcept { return static_cast<int>(FRegEv.size()); }

  // Header.
  std::string GerarValor;
  std::string NumeroContrato;
  std::string NumContrHolerit;
  std::int32_t CodigoEmpresa = 0;
  std::string NomeEmpresa;
  std::int32_t CodigoEstab = 0;
  std::string NomeEstab;
  std::string NomeFantasia;
  std::int32_t CodigoBanco = 0;
  std::int32_t AgenciaEmpresa = 0;
  std::string DigitoAgencia;
  std::string CodigoConta;
  std::string DigitoConta;
  std::string NomeBanco;
  pl::TDateTime DataPgto = 0;
  pl::TDateTime DataGerac = 0;
  std::int32_t NumeroSeqArq = 0;
  std::int32_t NumeroSeqHolerit = 0;
  std::int32_t IdentifServico = 0;
  std::string DescrTipoServ;
  std::string Razao;
  std::int32_t TipoInscr = 0;
  std::int32_t TipoInscrSocio = 0;
  std::string InscrFederal;
  std::string InscrFederalSocio;
  std::string CpfRespCno;
  double ValorTarifa = 0;
  std::string Logradouro;
  std::string NumEnderEstab;
  std::string ComplEnderEstab;
  std::string NomeMunic;
  std::string CepEnderEstab;
  std::string SiglaEstado;
  std::string DisponibilizacaoHolerite;
  bool HistoricoParaCredito = false;
  double ValorTransfEletronica = 0;
  // The amount from which a credit to another bank of this payee goes by
  // TED: the bank's threshold (0: never, always DOC) for a payment before
  // 01/03/2024; from then on, DOC being closed, every amount.
  double LimiarTed(const TRegE& r) const { return LimiarTedNaData(ValorTransfEletronica, r.DataPgto); }
  std::int32_t TipoConta = 0;
  std::string CodigoInstrucao;
  std::string ValidaCpfFuncionario;
  std::string CodigoISPB;
  // Records of a standard file: payee records plus header and trailer once
  // the gathering has ended.
  std::int32_t TotalLinhas = 0;
  // Sum of the payee records' ValorEvento, unrounded.
  double ValorTotal = 0;

 private:
  std::vector<std::unique_ptr<TRegE>> FRegE;
  std::vector<std::unique_ptr<TRegEv>> FRegEv;
};
