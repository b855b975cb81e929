#pragma once
// Transport-voucher passes of a competence: for each selected contract and
// voucher scale, how many passes of each line it gets per day (or a fixed
// quantity) and at which fare, written to QTDEVTRANSP (header) and
// QTDEVTRANSPDET (detail), one transaction per contract.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/data/Params.h"
#include "wagebase/payroll-records/Dadosprecalculo.h"

namespace pl {
class TnClientDataSet;
class TnAviso;
}  // namespace pl

// How the absences of the previous month are discounted from the vouchers.
enum TnDescontarMesAnterior : std::uint8_t {
  dmaDescontarFaltas = 0,  // passes lost by the absences of the absence window
  dmaNaoDescontar = 1,
  dmaDescontarDias = 2,  // the first DiasADescontar days with passes are not written
};

class TmoxOCalculoVt {
 public:
  // Takes the calculation id from GEN_IDCLCVT.
  TmoxOCalculoVt();
  // Removes the calculation's CLCVT rows.
  ~TmoxOCalculoVt();
  TmoxOCalculoVt(const TmoxOCalculoVt&) = delete;
  TmoxOCalculoVt& operator=(const TmoxOCalculoVt&) = delete;

  // --- set by the caller ---------------------------------------------------------
  std::int32_t CodigoGrupoProc = 0;
  pl::TDateTime Compet = 0;         // competence written into the rows
  pl::TDateTime CompetAnterior = 0;  // kept for the caller
  pl::TDateTime DataInicial = 0;    // voucher period
  pl::TDateTime DataFinal = 0;
  pl::TDateTime DataInicialFaltas = 0;  // absence window (previous month)
  pl::TDateTime DataFinalFaltas = 0;
  TnDescontarMesAnterior DescontarVtFaltasMAnterior = dmaNaoDescontar;
  std::string Empresas;  // selection texts; empty = all
  std::string Estabelecimentos;
  std::string Funcionarios;
  std::string Organogramas;
  std::string Sindicatos;
  // 1: recalculate everyone (their rows of the competence are deleted first);
  // 2: only contracts without a header for the voucher scale; other: nobody.
  std::int32_t Recalcular = 0;
  std::int32_t CodigoConvocacao = 0;
  bool CalcularIntermitente = false;  // only intermittent contracts of the call-up
  std::int32_t DiasADescontar = 0;    // dmaDescontarDias: given; dmaDescontarFaltas: computed
  double SaldoParaDesconto = 0;       // written as SALDOCARTAO
  // Notice tree for contracts whose passes could not be written (the
  // contract's work is undone and the run goes on). Without one such a
  // failure ends the calculation with its error.
  pl::TnAviso* Aviso = nullptr;

  // Warnings about leaves without an end date, for the caller to show.
  std::vector<std::string> AvisoDataPrevTermino;

  std::int64_t IDCalculo() const { return FIDCalculo; }
  // The company being calculated (0 before the first one); after a failure,
  // the company the calculation stopped in.
  std::int32_t CodigoEmpresa = 0;

  // Runs the whole calculation; raises on failure.
  void Calcular();
  // Applies the partial-leave loss and the previous-month balance to "QtdePasse".
  void CalcularQtdePasses();
  // "QtdePasse" of a day of a long work scale (14 or more detail rows).
  void ObterQtdePasses(pl::TDateTime dia, TTipoHorarios tipo, const std::string& coluna);

 private:
  // A line of the voucher scale being calculated.
  struct TLinhaVT {
    std::int32_t Codigo = 0;
    int Conforme = 0;  // 1 per day, 2 fixed quantity
    int QtdeUtil = 0, QtdeSabado = 0, QtdeDomingo = 0, QtdeFeriado = 0, QtdeFixa = 0;
    int Coluna(const std::string& nome) const;
  };
  struct TCiclo {
    pl::TDateTime Inicio = 0;
    pl::TDateTime Fim = 0;
    int Linhas = 0;
    bool Existe = false;
  };

  void CarregarCursores();
  void DestruirCursores();
  std::string FiltroIDCalculo() const;
  std::string FiltroContratosDoCalculo(const std::string& alias) const;
  std::string FiltroDataAfastamento() const;
  int ObterQtdeDetalhesEscala(std::int32_t codigoEscala);
  const TCiclo& Ciclo(std::int32_t codigoEscala);
  void DeletarCalculoValeTransp(pl::TDateTime compet, pl::TDateTime inicio, pl::TDateTime fim, int recalcular);

  void CalcularFuncionario(bool& nadaGravado);
  void MontarDiasEscala(pl::TDateTime inicio, pl::TDateTime fim);
  bool EscalaDoDia(pl::TDateTime dia, std::int32_t& codigoEscala, std::int32_t& codigoHorario,
                   int& tabelaFeriado, std::int32_t& codigoTabFeriado);
  bool EhFeriado(pl::TDateTime dia, int tabelaFeriado, std::int32_t codigoTabFeriado);
  int PassesDoDia(const TDadosEscala& dia);
  bool DiaPerdido(pl::TDateTime dia);
  void ContarMesAnterior();
  double ValorPasseNoDia(std::int32_t linha, pl::TDateTime dia);
  void AvisarAfastamentoSemTermino();
  void GravarDetalhe();

  std::int64_t FIDCalculo = 0;
  pl::TParams FParams;
  std::vector<TDadosEscala> FDiasEscala;
  std::int32_t FQtdeDetalhesEscala = 0;
  std::int32_t FQtdePasse = 0;
  std::int32_t FQtdePassesDescontarMesAnterior = 0;
  std::int32_t CodigoFuncContr = 0;
  std::int32_t FCalculaValeTransp = 0;  // rule of the contract type (2/3: experience contract)
  pl::TDateTime FDataAdm = 0;
  std::int32_t FDiaContrExp = 0;
  std::int32_t FDiaProrrogContrExp = 0;
  pl::TDateTime FJanelaInicio = 0;  // the employee's window
  pl::TDateTime FJanelaFim = 0;
  std::map<std::int32_t, TCiclo> FCiclos;  // first and last detail row of each work scale
  const TLinhaVT* FLinhaAtual = nullptr;

  std::unique_ptr<pl::TnClientDataSet> curAfastamento;
  std::unique_ptr<pl::TnClientDataSet> curCfgEstabMox;
  std::unique_ptr<pl::TnClientDataSet> curEscala;  // work-scale detail rows
  std::unique_ptr<pl::TnClientDataSet> curEscalaVTDet;
  std::unique_ptr<pl::TnClientDataSet> curFeriado;
  std::unique_ptr<pl::TnClientDataSet> curFuncEscala;
  std::unique_ptr<pl::TnClientDataSet> curFuncionario;
  std::unique_ptr<pl::TnClientDataSet> curFuncLocal;
  std::unique_ptr<pl::TnClientDataSet> curHorario;
  std::unique_ptr<pl::TnClientDataSet> curSituacao;
  std::unique_ptr<pl::TnClientDataSet> curQtdeVTransp;
  std::unique_ptr<pl::TnClientDataSet> curValorLinTransp;
};
