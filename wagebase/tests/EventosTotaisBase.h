#pragma once
// The database of the payslip tests: a company, two contracts, their
// periods and the events of the register.
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagebase/salarypayment/Moxomascevento.h"
#include "wagebase/salarypayment/nMoxOEventosTotais.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace teste_regras {

class EventosTotais : public BancoRegras {
 protected:
  // Company 1, establishment 1, the June 2025 monthly period 10 (type 11) and
  // the 13th-salary period 20 (type 21); contract 1 is a monthly employee
  // born on 15 July, contract 2 a teacher (FormaCalculo 2).
  void SetUp() override {
    BancoRegras::SetUp();
    if (IsSkipped()) return;
    Inserir("EMPRESA", "CODIGOEMPRESA, NOMEEMPRESA", pl::VarArrayOf({1, "Empresa Um"}));
    Inserir("CFGEMPRESAMOX", "CODIGOEMPRESA, HORACENT", pl::VarArrayOf({1, "0"}));
    Inserir("ESTAB", "CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEFANTASIA, INSCRFEDERAL",
            pl::VarArrayOf({1, 1, "Matriz", "Fantasia", "12345678000195"}));
    Inserir("ORGANOGRAMA", "CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN",
            pl::VarArrayOf({1, 1, "01", "Administração"}));
    Inserir("CARGO", "CODIGOCARGO, DESCRCARGO, CBO", pl::VarArrayOf({1, "Analista", "252105"}));
    Inserir("TIPOCALCULO", "CODIGOTIPOCALC, DESCRTIPOCALC", pl::VarArrayOf({11, "Folha Mensal"}));
    Inserir("TIPOCALCULO", "CODIGOTIPOCALC, DESCRTIPOCALC", pl::VarArrayOf({21, "13º Integral"}));
    Periodo(10, 11);
    Periodo(20, 21);
    Contrato(1, "Ana", D(1990, 7, 15), 1, 3000.0);
    Contrato(2, "Bruno", D(1985, 6, 10), 2, 1234.0);
    Evento(5002, "Salário", 0, 1, 1, "50.00.02");
    Evento(5020, "Líquido", 0, 1, 1, "50.00.20");
    Evento(5022, "Vantagens", 0, 1, 1, "50.00.22");
    Evento(1, "Horas normais", 1, 1, 1, "01.01.01.01");
    Evento(2, "Aulas", 2, 1, 1, "01.01.04.01");
    Evento(3, "Aulas extras", 2, 1, 1, "01.01.04.01");
    Evento(4, "Salário família", 4, 2, 4, "01.01.14.01");
    Evento(10, "INSS", 3, 3, 3, "98.02.01");
    Evento(11, "INSS adicional", 3, 3, 3, "98.02.01");
    Evento(12, "INSS outro", 3, 3, 3, "98.02.02");
    Evento(13, "INSS outro 2", 3, 3, 3, "98.02.02");
    Evento(14, "INSS 13º", 3, 3, 3, "98.02.04");
    Evento(15, "IRRF", 3, 3, 2, "98.03.01");
    Evento(16, "FGTS", 4, 4, 2, "98.01.01");
    Evento(20, "Plano de saúde", 3, 3, 2, "97.09.01");
    Evento(21, "Plano de saúde férias", 3, 3, 2, "97.09.04");
  }

  void Periodo(int per, int tipo) {
    Inserir(
        "PERIODOCALCULO",
        "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO",
        pl::VarArrayOf({1, per, tipo, D(2025, 6, 1), D(2025, 6, 1), D(2025, 6, 30), D(2025, 7, 4)}));
  }
  void Contrato(int contr, const std::string& nome, const pl::Variant& nasc, int forma, double salario) {
    Inserir("FUNCPESSOA", "CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC, GRAUINSTR",
            pl::VarArrayOf({contr, nome, "12345678909", nasc, "07"}));
    Inserir("FUNCCONTRATO",
            "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, FORMACALCULO, "
            "NUMEROAGENCIA, NUMEROCONTA, DIGITOCONTA",
            pl::VarArrayOf({1, contr, contr, 1, D(2020, 1, 1), forma, 100, "1000", "X"}));
    Inserir("FUNCLOCAL", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN",
            pl::VarArrayOf({1, contr, D(2020, 1, 1), 1, "01"}));
    Inserir("FUNCSALARIO", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL",
            pl::VarArrayOf({1, contr, D(2020, 1, 1), 1, 1, salario}));
    Inserir("FUNCCARGO", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO",
            pl::VarArrayOf({1, contr, D(2020, 1, 1), 1}));
    for (int per : {10, 20})
      Inserir("FUNCPERCALCULO",
              "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL, DATASALARIO, DATACARGO, "
              "DATAPGTOFOLHA",
              pl::VarArrayOf({1, contr, per, D(2020, 1, 1), D(2020, 1, 1), D(2020, 1, 1), D(2025, 7, 4)}));
  }
  static void Evento(int ev, const std::string& descr, int tipo, int proced, int refer,
                     const std::string& estrut) {
    Inserir("EVENTO", "CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, CODIGOPROCED, REFEREVENTO, CODIGOESTRUT",
            pl::VarArrayOf({ev, descr, tipo, proced, refer, estrut}));
  }
  static void Calc(int contr, int ev, double valor, double base = 0, double refer = 0, int per = 10) {
    Inserir("CALCULOEVENTO",
            "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO, BASEEVENTO, "
            "REFEREVENTO",
            pl::VarArrayOf({1, contr, per, ev, valor, base, refer}));
  }
  // A health-plan charge of period 10 (dep 0: the holder).
  static void PlanoSaude(int seq, int operadora, int dep, double valor, const pl::Variant& inicioFerias = {},
                         int tipoDespesa = 1) {
    Inserir("CALCULOFUNCPLANOSAUDE",
            "CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOOUTEMP, CODIGODEPEND, TIPODESPESA, "
            "DATAINICIALFERIAS, DATAINICIAL, SEQRECIBOFERIAS, VALOR, VALORBENFEMP, DATAPGTO",
            pl::VarArrayOf({1, 1, seq, 10, operadora, dep, tipoDespesa,
                            inicioFerias.IsEmpty() ? pl::Variant::Null() : inicioFerias,
                            inicioFerias.IsEmpty() ? pl::Variant::Null() : D(2024, 1, 1),
                            inicioFerias.IsEmpty() ? pl::Variant::Null() : pl::Variant(1), valor, 0.0,
                            D(2025, 7, 4)}));
  }
  static std::vector<int> Codigos(const TnListaEventos& l) {
    std::vector<int> r;
    for (auto& e : l) r.push_back(e->CodigoEvento);
    return r;
  }
};

}  // namespace teste_regras
