#pragma once
// The check digits of agencies and accounts by the public rule of the banks
// that publish one, and the ISPB of a bank: what a credit file may carry.
//
//  - Banco do Brasil (1): modulo 11 of the agency (4 digits, weights 2 to 5
//    from the right) and of the account (8 digits, weights 2 to 9), the digit
//    11 - remainder, 10 as "X" and 11 as 0.
//  - Bradesco (237): the agency as Banco do Brasil's, 10 as "P"; the account
//    (7 digits) modulo 11 with weights 2 to 7 from the right, remainder 0
//    gives 0, 1 gives "P", any other 11 - remainder; a "0" typed for "P" is
//    taken, as the bank takes it.
//  - Itaú (341): no agency digit; the account's (5 digits) modulo 10 of
//    agency and account, weights 2 and 1 from the left, the digits of each
//    product summed, the digit 10 - remainder (0 for 10).
//  - Caixa (104): no agency digit; the account's modulo 11 of agency,
//    operation (3 digits) and account (8 digits), weights 8 to 2 then 9 to 2,
//    the digit (sum x 10) mod 11 (10 as 0). The register holds no operation:
//    it is the one Caixa's 150 layout writes for the account's type (001
//    checking, 013 savings, 037 salary, 023 electronic account). An account
//    of another type, of more than 8 digits (the new numbers, whose rule is
//    not known here) or the company's own (its operation is not told by its
//    type) is not checked.
//  - Santander (33, 353): no agency digit; the account's (8 digits) over
//    agency, "00" and account with weights 9 7 3 1 0 0 9 7 1 3 1 9 7 3, the
//    last digit of each product summed, the digit 10 - last digit of the sum
//    (0 for 10).
// Any other bank: the digit is not checked, only that it is a digit or a
// letter.
#include <string>
#include <string_view>

// Why the agency's check digit `digito` (trimmed, upper case) does not fit
// agency `agencia` of bank `banco` ("" when it does or the bank's rule is not
// known); an empty digit is the caller's to judge.
std::string MotivoDigitoAgencia(int banco, int agencia, std::string_view digito);
// Likewise for the account `conta` (its digits as stored) and its `digito`;
// `tipoConta` is the payee's registered account type (0 for the company's).
std::string MotivoDigitoConta(int banco, int agencia, std::string_view conta, std::string_view digito,
                              int tipoConta = 0);
// Whether the bank's agencies carry a check digit (Banco do Brasil, Bradesco).
bool AgenciaComDigito(int banco);
// Why `ispb` (as stored) is no ISPB of bank `banco` ("" when it is one): an
// ISPB is 8 digits, and 00000000 is Banco do Brasil's alone.
std::string MotivoIspb(int banco, std::string_view ispb);
